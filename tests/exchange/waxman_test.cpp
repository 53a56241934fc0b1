#include "exchange/waxman.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::TempFolder;

constexpr const char* kWaxmanFile = "Waxman position file\r\ne2-e4\r\ne7-e5\r\n";
constexpr const char* kConverted = "waxman.pos file\r\n1.e2-e4\r\ne7-e5\r\n1/2";

TEST(WaxmanConversionTest, ConvertsTheMovesAfterTheHeader) {
  struct Case {
    std::string bytes;
    std::string converted;  // empty: not converted
  };
  const Case cases[] = {
      // A header line, then one move a line.
      {"Waxman position file\r\ne2-e4\r\ne7-e5\r\n", "waxman.pos file\r\n1.e2-e4\r\ne7-e5\r\n1/2"},
      // Text before the header's line end is dropped; later text is kept.
      {"junk\r\nmore\r\ng1-f3\r\nb8-c6\r\nnote\r\n", "waxman.pos file\r\n1.g1-f3\r\nb8-c6\r\nnote\r\n1/2"},
      // The carriage return may be up to five bytes before the "-", not six.
      {"Waxman position file\r\nNg1-f3\r\nNb8-c6\r\n", "waxman.pos file\r\n1.Ng1-f3\r\nNb8-c6\r\n1/2"},
      {"Waxman position file\r\n Ng1-f3\r\nNb8-c6\r\n", ""},
      // A file Zenthor exported itself: its first "-" at offset 2.
      {"e2-e4\r\ne7-e5\r\ng1-f3\r\nb8-c6\r\n", ""},
      {"O-O\r\ne7-e5\r\ng1-f3\r\nb8-c6\r\n", ""},
      // No "-" at all, unix line ends, too short.
      {"Waxman position file\r\ne2e4\r\ne7e5\r\n", ""},
      {"Waxman position file\ne2-e4\ne7-e5\n", ""},
      {"Waxman file\r\ne2-e4\r\n", ""},
      // A carriage return without a line feed: nothing to replace, still a game's end.
      {"Waxman position file\re2-e4 e7-e5 g1-f3", "\re2-e4 e7-e5 g1-f31/2"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> converted = ConvertedWaxmanText(c.bytes);
    if (c.converted.empty()) {
      EXPECT_FALSE(converted.has_value()) << c.bytes;
    } else {
      ASSERT_TRUE(converted.has_value()) << c.bytes;
      EXPECT_EQ(*converted, c.converted) << c.bytes;
    }
  }
}

TEST(WaxmanConversionTest, ReadsAtMost5000Bytes) {
  const std::string head = "Waxman position file\r\ne2-e4\r\n";
  const std::string bytes = head + std::string(6000 - head.size(), 'x');
  const std::optional<std::string> converted = ConvertedWaxmanText(bytes);
  ASSERT_TRUE(converted.has_value());
  EXPECT_EQ(converted->size(), 5000 - 20 + std::string("waxman.pos file\r\n1.").size() - 2 + 3);
}

TEST(WaxmanConversionTest, WritesTheCopyOnlyForAWaxmanFile) {
  TempFolder folder;
  EXPECT_FALSE(ConvertWaxmanPosition("waxman.pos"));  // no file
  TempFolder::Write("waxman.pos", "e2-e4\r\ne7-e5\r\ng1-f3\r\nb8-c6\r\n");
  EXPECT_FALSE(ConvertWaxmanPosition("waxman.pos"));
  EXPECT_FALSE(std::filesystem::exists("~axman.pos"));
  TempFolder::Write("waxman.pos", kWaxmanFile);
  EXPECT_TRUE(ConvertWaxmanPosition("waxman.pos"));
  EXPECT_EQ(TempFolder::Read("~axman.pos"), kConverted);
  EXPECT_EQ(TempFolder::Read("waxman.pos"), kWaxmanFile);
}

// The copy is made anew: a link, or a file that others may hold open, at its
// name is taken away, and what the link led to keeps its bytes.
TEST(WaxmanConversionTest, TheCopyNeverWritesThroughWhatStandsAtItsName) {
  TempFolder folder;
  TempFolder::Write("waxman.pos", kWaxmanFile);
  TempFolder::Write("precious.txt", "keep me");
  std::filesystem::create_symlink("precious.txt", "~axman.pos");
  ASSERT_TRUE(ConvertWaxmanPosition("waxman.pos"));
  EXPECT_FALSE(std::filesystem::is_symlink("~axman.pos"));
  EXPECT_EQ(TempFolder::Read("~axman.pos"), kConverted);
  EXPECT_EQ(TempFolder::Read("precious.txt"), "keep me");

  std::filesystem::remove("~axman.pos");
  std::filesystem::create_symlink("/nonexistent/place", "~axman.pos");  // a link that leads nowhere
  ASSERT_TRUE(ConvertWaxmanPosition("waxman.pos"));
  EXPECT_EQ(TempFolder::Read("~axman.pos"), kConverted);
  EXPECT_FALSE(std::filesystem::exists("/nonexistent/place"));
}

// The file whose name matched is the one read and replaced, in whatever
// letter case it is written.
TEST(WaxmanCopyTest, ConvertsAndReplacesTheFileWhoseNameMatched) {
  TempFolder folder;
  TempFolder::Write("WAXMAN.POS", kWaxmanFile);
  {
    WaxmanCopy copy("WAXMAN.POS");
    ASSERT_TRUE(copy.Made());
    EXPECT_EQ(copy.NameToRead(), "~axman.pos");
    copy.Replace();
    EXPECT_EQ(copy.NameToRead(), "WAXMAN.POS");
  }
  EXPECT_EQ(TempFolder::Read("WAXMAN.POS"), kConverted);
  EXPECT_FALSE(std::filesystem::exists("~axman.pos"));
  EXPECT_FALSE(std::filesystem::exists("waxman.pos"));
}

TEST(WaxmanCopyTest, TheCopyGoesWithTheObjectUnlessKeptForTheRun) {
  TempFolder folder;
  TempFolder::Write("Waxman.Pos", kWaxmanFile);
  {
    const WaxmanCopy copy("Waxman.Pos");
    ASSERT_TRUE(copy.Made());
    EXPECT_TRUE(std::filesystem::exists("~axman.pos"));
  }
  EXPECT_FALSE(std::filesystem::exists("~axman.pos"));
  {
    WaxmanCopy copy("Waxman.Pos");
    copy.KeepForRun();
    EXPECT_EQ(copy.NameToRead(), "~axman.pos");
  }
  EXPECT_EQ(TempFolder::Read("~axman.pos"), kConverted);
  EXPECT_EQ(TempFolder::Read("Waxman.Pos"), kWaxmanFile);

  // Other names, and a file that does not convert, are read as they are.
  const struct {
    const char* name;
    const char* bytes;
  } plain[] = {{"sub/waxman.pos", kWaxmanFile}, {"waxman.pos.txt", kWaxmanFile}, {"waxman.pos", "e2-e4\r\n"}};
  std::filesystem::create_directory("sub");
  for (const auto& c : plain) {
    TempFolder::Write(c.name, c.bytes);
    const WaxmanCopy copy(c.name);
    EXPECT_FALSE(copy.Made()) << c.name;
    EXPECT_EQ(copy.NameToRead(), c.name);
  }
}

TEST(WaxmanLocationTest, TypedLocationBecomesAFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/games", "/opt/games/"},
      {"/opt/games/", "/opt/games/"},
      {"/opt/games/waxman.exe", "/opt/games/"},
      {"/opt/games/WAXMAN.EXE", "/opt/games/"},
      {"~/chess", "~/chess/"},
      {"waxman.exe", ""},
      {"", "/"},
  };
  for (const auto& [typed, folder] : cases) EXPECT_EQ(WaxmanFolderOf(typed), folder) << typed;
}

}  // namespace
}  // namespace zenthor
