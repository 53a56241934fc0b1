#include "platform/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <csignal>
#include <unistd.h>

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

// Makes a named pipe, a link to /dev/zero, a folder, a link that leads
// nowhere and a regular file in the current folder.
void MakeEveryKind() {
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  std::filesystem::create_symlink("/dev/zero", "zeros");
  std::filesystem::create_directory("folder");
  std::filesystem::create_symlink("/nonexistent/place", "dangling");
  TempFolder::Write("plain.txt", "text\n");
}

// Whether a name can be read, and what it is, are told from the file's
// status: a named pipe would wait for a writer if it were opened, and
// /dev/zero would never end. Only a regular file is an input: the reader
// refuses anything else at once. Outputs still see a pipe or a device as
// there (their own opener decides what to do with it).
TEST(FileKindTest, OnlyARegularFileCountsAsReadable) {
  TempFolder folder;
  MakeEveryKind();
  const struct {
    const char* name;
    NameKind kind;
  } cases[] = {
      {"pipe", NameKind::kOther},        {"zeros", NameKind::kOther},       {"folder", NameKind::kFolder},
      {"dangling", NameKind::kNothing},  {"missing", NameKind::kNothing},   {"plain.txt", NameKind::kRegularFile},
  };
  for (const auto& c : cases) {
    const bool regular = c.kind == NameKind::kRegularFile;
    EXPECT_EQ(KindOfName(c.name), c.kind) << c.name;
    EXPECT_EQ(IsReadableFile(c.name), regular) << c.name;
    EXPECT_EQ(CanOpenForReading(c.name), c.kind == NameKind::kRegularFile || c.kind == NameKind::kOther) << c.name;
    TextFileReader reader;
    EXPECT_EQ(reader.Open(c.name), regular) << c.name;
    EXPECT_EQ(ReadFileBytes(c.name, 100).has_value(), regular) << c.name;
    if (!regular && c.kind != NameKind::kNothing) {
      EXPECT_EQ(reader.IoResult(), 5) << c.name;  // access denied
    }
  }
  EXPECT_EQ(ReadFileBytes("plain.txt", 100), "text\n");
  EXPECT_EQ(ReadFileBytes("plain.txt", 2), "te");
}

TEST(FileKindTest, TheFolderOfANameAsWrittenInIt) {
  TempFolder folder;
  std::filesystem::create_directory("sub");
  TempFolder::Write("sub/file", "");
  const struct {
    const char* name;
    const char* folder;
    bool exists;
  } cases[] = {
      {"cmana.txt", "", true},
      {"sub/cmana.txt", "sub", true},
      {"missing/cmana.txt", "missing", false},
      {"sub/file/cmana.txt", "sub/file", false},  // a file is no folder
      {"/cmana.txt", "/", true},
      {"~/cm4000/cmana.txt", "~/cm4000", false},
  };
  const HomeVariable home("/nonexistent");
  for (const auto& c : cases) {
    EXPECT_EQ(FolderOfName(c.name), c.folder) << c.name;
    EXPECT_EQ(FolderOfNameExists(c.name), c.exists) << c.name;
  }
}

// A new file replaces whatever stood at its name, the link itself and never
// what it leads to; it is never written through a link.
TEST(WriteNewFileTest, ReplacesWhatStandsThereWithoutWritingThroughIt) {
  TempFolder folder;
  TempFolder::Write("precious.txt", "keep me");
  const char* before[] = {"link", "dangling", "old", "pipe", "nothing"};
  std::filesystem::create_symlink("precious.txt", "link");
  std::filesystem::create_symlink("/nonexistent/place", "dangling");
  TempFolder::Write("old", "a longer old text");
  ASSERT_EQ(::mkfifo("pipe", 0644), 0);
  for (const char* name : before) {
    ASSERT_TRUE(WriteNewFile(name, "new\r\n")) << name;
    EXPECT_FALSE(std::filesystem::is_symlink(name)) << name;
    EXPECT_EQ(TempFolder::Read(name), "new\r\n") << name;
  }
  EXPECT_EQ(TempFolder::Read("precious.txt"), "keep me");
  EXPECT_FALSE(std::filesystem::exists("/nonexistent/place"));

  std::filesystem::create_directory("folder");
  EXPECT_FALSE(WriteNewFile("folder", "x"));
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  EXPECT_FALSE(WriteNewFile("missing/file", "x"));
}

// A scratch file registered for removal goes however the run ends: by exit
// (an end of input, a terminating error) or by a signal (the terminal closed,
// Ctrl-C); one handed on stays. Each run is a child process of its own.
TEST(ScratchFileTest, RemovedHoweverTheRunEnds) {
  TempFolder folder;
  const struct {
    const char* how;
    int signal;  // 0: exit
    bool keep;
  } cases[] = {{"exit", 0, false},          {"hang-up", SIGHUP, false}, {"interrupt", SIGINT, false},
               {"termination", SIGTERM, false}, {"kept, exit", 0, true},  {"kept, hang-up", SIGHUP, true}};
  for (const auto& c : cases) {
    TempFolder::Write("scratch.pos", "x");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      RemoveAtRunEnd("scratch.pos");
      if (c.keep) KeepScratchFile("scratch.pos");
      if (c.signal != 0) ::raise(c.signal);
      std::exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (c.signal != 0) {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << c.how;  // the signal still ends the run
    }
    EXPECT_EQ(std::filesystem::exists("scratch.pos"), c.keep) << c.how;
  }
}

}  // namespace
}  // namespace zenthor::platform
