#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/text_file.h"
#include "tests/support/temp_folder.h"

namespace zenthor::platform {
namespace {

using testing_support::TempFolder;

// Sets HOME for one test and puts the old value back.
class HomeVariable {
 public:
  explicit HomeVariable(const char* value) {
    if (const char* old = std::getenv("HOME")) old_ = old;
    if (value != nullptr) ::setenv("HOME", value, 1);
    else ::unsetenv("HOME");
  }
  ~HomeVariable() {
    if (old_) ::setenv("HOME", old_->c_str(), 1);
    else ::unsetenv("HOME");
  }

 private:
  std::optional<std::string> old_;
};

TEST(ExpandHomeTest, OnlyALeadingTildeSlashMeansTheHomeFolder) {
  const HomeVariable home("/home/ann");
  const struct {
    const char* typed;
    const char* expanded;
  } cases[] = {
      {"~/games.pgn", "/home/ann/games.pgn"},
      {"~/cm4000/cmana.txt", "/home/ann/cm4000/cmana.txt"},
      {"~/", "/home/ann/"},
      {"~", "~"},                  // a file named "~"
      {"~ann/games.pgn", "~ann/games.pgn"},
      {"games/~/x.pgn", "games/~/x.pgn"},
      {"./~/x.pgn", "./~/x.pgn"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandHome(c.typed), c.expanded) << c.typed;
}

TEST(ExpandHomeTest, AHomeEndingInSlashGivesNoDoubleSlash) {
  const HomeVariable home("/home/ann/");
  EXPECT_EQ(ExpandHome("~/x.txt"), "/home/ann/x.txt");
}

TEST(ExpandHomeTest, WithoutHomeTheAccountsFolderIsUsed) {
  const HomeVariable home(nullptr);
  const std::string expanded = ExpandHome("~/x.txt");
  EXPECT_NE(expanded, "~/x.txt");
  EXPECT_TRUE(expanded.ends_with("/x.txt")) << expanded;
}

TEST(ExpandHomeTest, EveryFileServiceTakesTheTypedName) {
  TempFolder folder;
  const HomeVariable home(std::filesystem::current_path().c_str());
  TextFileWriter writer;
  ASSERT_TRUE(writer.Create("~/made.txt"));
  writer.WriteLine("one");
  writer.Close();
  ASSERT_TRUE(writer.Append("~/made.txt"));
  writer.WriteLine("two");
  writer.Close();
  EXPECT_EQ(writer.TakeIoResult(), 0);
  EXPECT_TRUE(std::filesystem::exists("made.txt"));
  EXPECT_FALSE(std::filesystem::exists("~"));

  EXPECT_TRUE(FileMatches("~/made.txt"));
  EXPECT_TRUE(FileMatches("~/m*.txt"));
  EXPECT_TRUE(CanOpenForReading("~/made.txt"));
  TextFileReader reader;
  ASSERT_TRUE(reader.Open("~/made.txt"));
  std::string line;
  ASSERT_TRUE(reader.ReadLine(line));
  EXPECT_EQ(line, "one");
  reader.Close();

  EXPECT_TRUE(RenameFile("~/made.txt", "~/moved.txt"));
  EXPECT_TRUE(std::filesystem::exists("moved.txt"));
  EXPECT_TRUE(EraseFile("~/moved.txt"));
  EXPECT_FALSE(std::filesystem::exists("moved.txt"));
}

}  // namespace
}  // namespace zenthor::platform
