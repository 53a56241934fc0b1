/*
 * Checks the file helpers against real files written into the fixture's TempFolder: default
 * extensions, wildcard existence, trial creation, deletion, reading up to a limit and the
 * open-file prompt. Odd kinds of name are covered too, namely a pipe, a dangling link and a
 * folder. The death test shows that a malformed extension list ends the run.
 */
#include "base/file_routines.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <string>

#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::TempFolder;

class FileRoutinesTest : public ::testing::Test {
 protected:
  // Held for each test's lifetime; the tests write and check files by bare names.
  TempFolder folder_;
};

TEST_F(FileRoutinesTest, AddDefaultExtensionTriesGroupsInOrder) {
  TempFolder::Write("games.txt", "x");
  TempFolder::Write("games.doc", "x");
  TempFolder::Write("fonts", "x");
  const struct {
    const char* name;
    const char* extensions;
    const char* result;
  } cases[] = {
      {"games", "pgntxtposdoc", "games.txt"},
      {"games", "docpgntxt", "games.doc"},
      {"games", "", "games"},
      {"games.pgn", "pgntxt", "games.pgn"},  // a name with "." stands as typed
      {"fonts", "maptxt", "fonts"},          // none opens: unchanged
      {"missing", "pgntxt", "missing"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddDefaultExtension(c.name, c.extensions), c.result) << c.name;
}

TEST_F(FileRoutinesTest, FileExistsMatchesRegularFilesAndWildcards) {
  TempFolder::Write("a1.pgn", "x");
  TempFolder::Write("[x].pgn", "x");
  std::filesystem::create_directory("folder.pgn");
  EXPECT_TRUE(FileExists("a1.pgn"));
  EXPECT_TRUE(FileExists("*.pgn"));
  EXPECT_TRUE(FileExists("a?.pgn"));
  EXPECT_TRUE(FileExists("[x].pgn"));    // brackets are no wildcards
  EXPECT_FALSE(FileExists("x.pgn"));
  EXPECT_FALSE(FileExists("folder.pgn"));  // a folder is no normal file
  // Only a folder matches "fold*", so the answer is false, and so it is for a pattern that matches
  // nothing.
  EXPECT_FALSE(FileExists("fold*"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("b*"));
}

TEST_F(FileRoutinesTest, CanCreateFileLeavesNothingBehind) {
  TempFolder::Write("there.txt", "x");
  bool existed = false;
  EXPECT_TRUE(CanCreateFile("there.txt", existed));
  EXPECT_TRUE(existed);
  // existed tells whether the name was there before, and no trial file is left behind for the new
  // name.
  EXPECT_TRUE(CanCreateFile("new.txt", existed));
  EXPECT_FALSE(existed);
  EXPECT_FALSE(std::filesystem::exists("new.txt"));
  EXPECT_FALSE(CanCreateFile("no/such/folder.txt", existed));
  EXPECT_FALSE(existed);
}

TEST_F(FileRoutinesTest, CanCreateFileLeavesOtherKindsOfNameAlone) {
  // A named pipe would hold the trial open forever, and the trial's erase
  // would remove it, a device or a link.
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  const int reader = ::open("pipe", O_RDWR | O_NONBLOCK);  // so that a fault shows as a failure, not a hang
  ASSERT_GE(reader, 0);
  std::filesystem::create_symlink("nowhere/at/all.txt", "dangling");
  std::filesystem::create_directory("folder");
  bool existed = true;
  for (const char* name : {"pipe", "dangling", "folder"}) {
    // Each kind is refused as if absent, and the checks after the loop show that none was changed,
    // followed or removed.
    EXPECT_FALSE(CanCreateFile(name, existed)) << name;
    EXPECT_FALSE(existed) << name;
  }
  EXPECT_TRUE(std::filesystem::is_fifo("pipe"));
  EXPECT_TRUE(std::filesystem::is_symlink("dangling"));
  EXPECT_FALSE(std::filesystem::exists("nowhere"));
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  ::close(reader);
}

TEST_F(FileRoutinesTest, DeleteFileIgnoresErrors) {
  TempFolder::Write("gone.txt", "x");
  DeleteFile("gone.txt");
  EXPECT_FALSE(std::filesystem::exists("gone.txt"));
  // A second call on a file that is gone must return without failing.
  DeleteFile("gone.txt");
}

TEST_F(FileRoutinesTest, ReadFileTextKeepsEveryByteUpToTheLimit) {
  TempFolder::Write("ten.txt", "0123456789");
  TempFolder::Write("one.txt", "0");
  TempFolder::Write("empty.txt", "");
  std::string large(20000, 'x');
  large[0] = '\r';
  // Carriage return, NUL and newline bytes must all come back unchanged.
  large[19998] = '\0';
  large[19999] = '\n';
  TempFolder::Write("large.txt", large);
  EXPECT_EQ(ReadFileText("ten.txt", 8000), "0123456789");
  EXPECT_EQ(ReadFileText("ten.txt", 4), "0123");
  EXPECT_EQ(ReadFileText("one.txt", 8000), "0");
  EXPECT_EQ(ReadFileText("empty.txt", 8000), "");
  EXPECT_EQ(ReadFileText("large.txt", std::numeric_limits<std::size_t>::max()), large);
  // The limit is in bytes, so 8193 returns exactly that many characters.
  EXPECT_EQ(ReadFileText("large.txt", 8193), large.substr(0, 8193));
  // A missing file gives nullopt, which differs from the empty string of an empty file.
  EXPECT_EQ(ReadFileText("none.txt", 8000), std::nullopt);
}

TEST_F(FileRoutinesTest, PromptOpenFileDefaultExtensionsAndCancel) {
  TempFolder::Write("fonts.txt", "x");
  TempFolder::Write("Font.map", "x");
  platform::TextFileReader file;
  {
    ConsoleCapture console("fonts\n");
    std::string name = "Font.map";
    // "fonts" has no dot, so "maptxt" adds .txt; the name is updated and the file is left open.
    EXPECT_TRUE(PromptOpenFile(name, file, "maptxt", "font map", "Check the name."));
    EXPECT_EQ(name, "fonts.txt");
    EXPECT_TRUE(file.IsOpen());
    // " Enter filename of font map > " is 30 characters: the default stands above the typing.
    EXPECT_EQ(console.Output(), "\n" + std::string(20, ' ') + "default > Font.map\n Enter filename of font map > ");
  }
  {
    ConsoleCapture console("\n");
    std::string name = "Font.map";
    // An empty reply keeps the default name and opens that file.
    EXPECT_TRUE(PromptOpenFile(name, file, "maptxt", "font map", "Check the name."));
    EXPECT_EQ(name, "Font.map");
  }
  for (const char* reply : {"Exit\n", "myexit.txt\n"}) {
    ConsoleCapture console(reply);
    std::string name = "Font.map";
    // Both "Exit" and a name with "exit" inside it cancel and keep the old name.
    EXPECT_FALSE(PromptOpenFile(name, file, "maptxt", "font map", "Check the name."));
    EXPECT_EQ(name, "Font.map");
  }
  {
    ConsoleCapture console("nofile\n");
    std::string name = "Font.map";
    EXPECT_FALSE(PromptOpenFile(name, file, "maptxt", "font map", "Check the name."));
    // A failed open keeps the typed name and prints the hint after it.
    EXPECT_EQ(name, "nofile");
    const std::string output = console.Output();
    EXPECT_EQ(output.substr(output.rfind("> ") + 2), "\n Could not open nofile. Check the name.\n");
  }
}

TEST(FileRoutinesDeathTest, MalformedExtensionListEndsTheRun) {
  EXPECT_EXIT(
      {
        if (std::freopen("/dev/null", "r", stdin) == nullptr) std::abort();
        AddDefaultExtension("games", "pgnt");
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zenthor
