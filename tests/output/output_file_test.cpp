/*
 * Tests OpenOutputFile and OpenOutputFileWithPrompt on files in a temporary folder, feeding typed
 * answers through ConsoleCapture and comparing the printed text exactly. Most cases go through
 * RunOnOldFile, which puts "old" in old.txt, runs the opener, writes "new" only if it opened,
 * closes, and returns the bytes left behind. Append, overwrite and cancel therefore show as
 * "oldnew", "new" and "old". Failures that end the run are checked in EXPECT_EXIT children by exit
 * code and message, and tests needing a file that refuses writing skip or drop that case when none
 * is found.
 */
#include "output/output_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::TempFolder;

// A file that can be read but not opened for writing, even by root.
constexpr const char* kReadOnlyFile = "/sys/kernel/notes";

// True only when the file can be read but an append-mode fopen fails. If the append open succeeds,
// the file is writable here, so the probe is closed and the cases that need a refused write are
// not run.
bool ReadOnlyFileAvailable() {
  if (!platform::CanOpenForReading(kReadOnlyFile)) return false;
  std::FILE* probe = std::fopen(kReadOnlyFile, "ab");
  if (probe == nullptr) return true;
  std::fclose(probe);
  return false;
}

// The exact question printed for an existing file in kReturn mode. Every answer case compares the
// console against it, so a change to the menu wording must be made here too.
constexpr const char* kQuestion =
    "\n The file old.txt already exists\n\n Enter option...\n\n   a - append (default)\n   o - overwrite\n"
    "   c - cancel\n > ";

class OutputFileTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

// word is the verb the opener reports ("appended", "created" or "written"), console is everything
// printed during the call, and bytes is old.txt's content after Close.
struct OpenResult {
  bool opened;
  std::string word;
  std::string console;
  std::string bytes;
};

// Puts "old" in old.txt, runs open with typed input, writes "new" when it
// opened, and returns what the call said and left.
OpenResult RunOnOldFile(const std::string& typed, const std::function<bool(platform::TextFileWriter&)>& open) {
  TempFolder::Write("old.txt", "old");
  OpenResult result{};
  platform::TextFileWriter file;
  ConsoleCapture console(typed);
  result.opened = open(file);
  // Writing only after a successful open keeps a cancelled or refused call from changing "old",
  // which is how the cases tell cancel apart.
  if (result.opened) file.Write("new");
  file.Close();
  result.console = console.Output();
  result.bytes = TempFolder::Read("old.txt");
  return result;
}

OpenResult OpenAndWrite(OpenMode mode, const std::string& typed) {
  std::string word;
  // word is taken by reference because OpenOutputFile fills it as an out-parameter; it is copied
  // into the result after RunOnOldFile returns.
  OpenResult result = RunOnOldFile(typed, [&](platform::TextFileWriter& file) {
    return OpenOutputFile(file, "old.txt", mode, word);
  });
  result.word = word;
  return result;
}

TEST_F(OutputFileTest, ExistingFileAnswersChooseAppendOverwriteOrCancel) {
  const struct {
    const char* typed;
    bool opened;
    const char* word;
    const char* bytes;
  } cases[] = {
      {"\n", true, "appended", "oldnew"},  // empty answer appends
      {"a\n", true, "appended", "oldnew"},
      {"O\n", true, "created", "new"},
      {"overwrite\n", true, "created", "new"},
      {"c\n", false, "written", "old"},
      {"x\n", false, "written", "old"},  // anything else cancels, the file untouched
  };
  for (const auto& c : cases) {
    // Even a cancelled or unknown answer sets the word to "written", since word starts empty here
    // and the table expects that text.
    const OpenResult r = OpenAndWrite(OpenMode::kReturn, c.typed);
    EXPECT_EQ(r.opened, c.opened) << c.typed;
    EXPECT_EQ(r.word, c.word) << c.typed;
    EXPECT_EQ(r.bytes, c.bytes) << c.typed;
    EXPECT_EQ(r.console, kQuestion) << c.typed;
  }
}

TEST_F(OutputFileTest, OverModeEmptiesAnExistingFileWithoutAQuestion) {
  // kOver asks nothing, so no input is typed and the console must stay empty while the old text is
  // replaced.
  const OpenResult existing = OpenAndWrite(OpenMode::kOver, "");
  EXPECT_TRUE(existing.opened);
  EXPECT_EQ(existing.word, "created");
  EXPECT_EQ(existing.bytes, "new");
  EXPECT_EQ(existing.console, "");
}

TEST_F(OutputFileTest, NewFileIsWrittenInEitherMode) {
  for (const OpenMode mode : {OpenMode::kOver, OpenMode::kReturn}) {
    std::remove("fresh.txt");
    platform::TextFileWriter file;
    // Preset to "OVER" so the check below proves the opener replaces it with "written" for a name
    // that did not exist before.
    std::string word = "OVER";
    ConsoleCapture console("");
    ASSERT_TRUE(OpenOutputFile(file, "fresh.txt", mode, word));
    file.WriteLine("x");
    file.Close();
    EXPECT_EQ(console.Output(), "");
    EXPECT_EQ(word, "written");
    // WriteLine ends each line with CR LF.
    EXPECT_EQ(TempFolder::Read("fresh.txt"), "x\r\n");
  }
}

// "u" aimed at a missing folder, a folder, or a file that refuses writing
// says so; the run goes on.
TEST_F(OutputFileTest, ReturnModeSaysWhenTheFileCannotBeWritten) {
  std::filesystem::create_directory("folder");
  std::vector<std::pair<std::string, std::string>> cases = {{"no-such-folder/games.txt", ""}, {"folder", ""}};
  // The read-only file exists, so the question comes first and "o" picks overwrite, which then
  // fails like the other two cases.
  if (ReadOnlyFileAvailable()) cases.emplace_back(kReadOnlyFile, "o\n");
  for (const auto& [name, typed] : cases) {
    platform::TextFileWriter file;
    std::string word;
    ConsoleCapture console(typed);
    EXPECT_FALSE(OpenOutputFile(file, name, OpenMode::kReturn, word)) << name;
    EXPECT_FALSE(file.IsOpen()) << name;
    const std::string said = console.Output();
    // Cutting from "\n Could not" skips the question printed before the message in the read-only
    // case.
    EXPECT_EQ(said.substr(said.find("\n Could not")), "\n Could not write to " + name + ". Check path name\n")
        << name;
    // A refusal in kReturn mode leaves no pending I/O result for a later check to report.
    EXPECT_EQ(file.TakeIoResult(), 0) << name;
  }
}

TEST_F(OutputFileTest, OverModeEndsTheRunWhenTheFileCannotBeWritten) {
  // The child reads stdin from /dev/null so any wait for Enter sees end of input, and writes
  // stdout to console.txt for the parent to read. Exit code 0 rather than 5 shows that the
  // terminating error ended the run before OpenOutputFile returned.
  EXPECT_EXIT(
      {
        if (std::freopen("/dev/null", "r", stdin) == nullptr) std::abort();
        if (std::freopen("console.txt", "w", stdout) == nullptr) std::abort();
        platform::TextFileWriter file;
        std::string word;
        OpenOutputFile(file, "no-such-folder/cmana.txt", OpenMode::kOver, word);
        std::exit(5);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EQ(TempFolder::Read("console.txt"),
            "\nTerminating Error: Cannot write to no-such-folder/cmana.txt\nPress Enter to Halt...");
}

// Answering "a" appends to a file that refuses writing. The expected code is 999 & 0xFF because an
// exit status keeps only its low eight bits (999 becomes 231), and the message carries check
// number 537 with result code 5.
TEST_F(OutputFileTest, FailedAppendEndsTheRunWithTheCheckNumber) {
  if (!ReadOnlyFileAvailable()) GTEST_SKIP() << "no file here that refuses writing";
  EXPECT_EXIT(
      {
        ConsoleCapture console("a\n");
        platform::TextFileWriter file;
        std::string word;
        OpenOutputFile(file, kReadOnlyFile, OpenMode::kReturn, word);
      },
      testing::ExitedWithCode(999 & 0xFF), "An I/O error has occurred at 537. The result code is 5");
}

// OpenOutputFileWithPrompt with the diagram prompt, old.txt holding "old".
OpenResult PromptAndWrite(const std::string& typed, std::string& name) {
  // The diagram prompt text is part of the expected console output in the prompted tests below.
  return RunOnOldFile(typed, [&](platform::TextFileWriter& file) {
    return OpenOutputFileWithPrompt(file, " Write chessboard diagram to > ", name, 63);
  });
}

TEST_F(OutputFileTest, PromptedExistingFileIsAppendedUnlessTheAnswerBeginsWithO) {
  const struct {
    const char* answer;
    const char* bytes;
  } cases[] = {
      {"", "oldnew"}, {"x", "oldnew"}, {"a", "oldnew"}, {" o", "new"}, {"Over", "new"}, {"o", "new"},
  };
  for (const auto& c : cases) {
    std::string name = "old.txt";
    // The first line accepts the default name at the name prompt, and the second answers the
    // question about the existing file.
    const OpenResult r = PromptAndWrite("\n" + std::string(c.answer) + "\n", name);
    EXPECT_TRUE(r.opened) << c.answer;
    // Only an answer whose first non-blank letter is o or O overwrites: " o" and "Over" do, while
    // "", "x" and "a" append.
    EXPECT_EQ(r.bytes, c.bytes) << "answer '" << c.answer << "'";
    EXPECT_EQ(r.console, "\n" + std::string(21, ' ') + "default > old.txt\n Write chessboard diagram to > \n File " +
                             "old.txt exists. ENTER to append, or \"o\" - overwrite > ")
        << c.answer;
    EXPECT_EQ(name, "old.txt");
  }
}

TEST_F(OutputFileTest, PromptedNameReplacesTheDefaultAndANewFileIsCreated) {
  std::string name = "old.txt";
  const OpenResult r = PromptAndWrite("board.doc\n", name);
  EXPECT_TRUE(r.opened);
  // The typed name is written back through the reference, and old.txt keeps its text because only
  // board.doc was opened.
  EXPECT_EQ(name, "board.doc");
  EXPECT_EQ(TempFolder::Read("board.doc"), "new");
  EXPECT_EQ(r.bytes, "old");
}

TEST_F(OutputFileTest, PromptedNewFileThatCannotBeCreatedSaysCheckPathName) {
  std::string name = "diagram.doc";
  const OpenResult r = PromptAndWrite("no-such-folder/d.doc\n", name);
  EXPECT_FALSE(r.opened);
  // The name is updated to what was typed even though the file could not be created.
  EXPECT_EQ(name, "no-such-folder/d.doc");
  EXPECT_EQ(r.console, "\n" + std::string(21, ' ') +
                           "default > diagram.doc\n Write chessboard diagram to > \n Could not write to "
                           "no-such-folder/d.doc. Check path name\n");
}

TEST_F(OutputFileTest, PromptedAppendAndOverwriteFailuresEndTheRunWithTheirNumbers) {
  if (!ReadOnlyFileAvailable()) GTEST_SKIP() << "no file here that refuses writing";
  const struct {
    const char* answer;
    const char* message;
  } cases[] = {
      {"\n", "An I/O error has occurred at 957. The result code is 5"},
      {"o\n", "An I/O error has occurred at 956. The result code is 5"},
  };
  // The empty answer appends and fails at check 956... rather, append fails at check 957 and "o"
  // (overwrite) at 956, both with result code 5 and the same truncated exit status.
  for (const auto& c : cases) {
    EXPECT_EXIT(
        {
          std::string name = kReadOnlyFile;
          ConsoleCapture console("\n" + std::string(c.answer));
          platform::TextFileWriter file;
          OpenOutputFileWithPrompt(file, " Write translated games to > ", name, 63);
        },
        testing::ExitedWithCode(999 & 0xFF), c.message);
  }
}

}  // namespace
}  // namespace zenthor
