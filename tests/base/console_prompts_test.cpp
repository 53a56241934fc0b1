/*
 * Checks the console prompts against scripted replies given to ConsoleCapture, comparing the
 * answer with the exact text written. The cases fix how each prompt reads the first character of a
 * reply, what empty and unknown replies do, and how an underwrite reply is laid under a value
 * character by character.
 */
#include "base/console_prompts.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <chrono>
#include <string>

#include "base/underwrite_edit.h"
#include "tests/support/console_capture.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;

TEST(AskYesNoTest, OnlyAReplyBeginningWithYIsYes) {
  const struct {
    const char* input;
    bool yes;
  } cases[] = {
      {"yes\n", true}, {"Yes\n", true}, {"y\n", true}, {"ok\n", false}, {"\n", false}, {" y\n", false}, {"nyes\n", false},
  };
  for (const auto& c : cases) {
    ConsoleCapture console(c.input);
    EXPECT_EQ(AskYesNo(), c.yes) << c.input;
    EXPECT_EQ(console.Output(), "");
  }
}

TEST(AskYesNoTest, ReadsOnlyItsOwnLine) {
  ConsoleCapture console("yes sir, a long reply\nnext\n");
  EXPECT_TRUE(AskYesNo());
  // The rest of the long reply is dropped, so the next read gets the following line.
  EXPECT_EQ(ReadReply(255), "next");
}

TEST(AskYesNoStrictTest, AsksUntilYOrN) {
  ConsoleCapture console("x\n\nyes\nN\n");
  // "x" gets the reminder, the empty line none; "yes" is read as "y".
  EXPECT_TRUE(AskYesNoStrict());
  // The loop stops at "yes", so "N" is never read; two prompts appear, one after the reminder and
  // one after the empty line.
  EXPECT_EQ(console.Output(),
            "\n enter \"y\" or \"n\" ...\n\n y - yes or n - no? > "
            "\n y - yes or n - no? > ");
}

TEST(AskExistingFileTest, AppendOverwriteOrCancel) {
  const struct {
    const char* input;
    char choice;
  } cases[] = {
      {"\n", 'A'}, {"a\n", 'A'}, {"O\n", 'O'}, {"o\n", 'O'}, {"overwrite it\n", 'O'}, {"c\n", 'C'}, {"x\n", 'C'}, {" o\n", 'C'},
  };
  for (const auto& c : cases) {
    ConsoleCapture console(c.input);
    EXPECT_EQ(AskExistingFile("GamesZ7.txt"), c.choice) << c.input;
    EXPECT_EQ(console.Output(),
              "\n The file GamesZ7.txt already exists\n\n Enter option...\n\n   a - append (default)\n"
              "   o - overwrite\n   c - cancel\n > ");
  }
}

TEST(PauseTest, SleepsTheAbsoluteNumberOfTenths) {
  for (const int tenths : {3, -3}) {
    const auto start = std::chrono::steady_clock::now();
    Pause(tenths);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, std::chrono::milliseconds(300));
    // A negative count sleeps as long as a positive one; the upper bound only allows for a slow
    // machine.
    EXPECT_LT(elapsed, std::chrono::milliseconds(2000));
  }
}

TEST(UnderwriteTest, CorrectionsLaidUnderTheValue) {
  const std::string value = "c:\\games\\trial.txt";
  const struct {
    std::string reply;
    const char* result;
  } cases[] = {
      {std::string(9, ' ') + "new", "c:\\games\\newal.txt"},
      {std::string(9, ' ') + std::string(9, '*'), "c:\\games\\"},
      {std::string(9, ' ') + "x   ", "c:\\games\\x l.txt"},  // trailing blanks delete as "*" does
      {"d:\\x.pgn", "d:\\x.pgn"},                        // shorter and ending in an extension: replaces all
      {"d:\\x", "d:\\xames\\trial.txt"},                 // shorter without extension: overwrites the start
      {std::string(value.size(), '*'), "c:\\games\\trial.txt"},  // nothing left: the first value again
      {std::string(value.size(), ' ') + "/extra", "c:\\games\\trial.txt/extra"},
      {"  a  ", "c:a mes\\trial.txt"},  // the blanks opened inside the value are collapsed
  };
  for (const auto& c : cases) EXPECT_EQ(ApplyUnderwrite(value, c.reply, value), c.result) << '"' << c.reply << '"';
}

TEST(UnderwriteTest, DialogueAndSingleCharacterReplies) {
  // A fixed seed that does not draw the one-in-twenty hint.
  setenv("ZENTHOR_RANDOM_SEED", "1", 1);
  {
    ConsoleCapture console("         new\n\n");
    std::string value = "c:\\games\\trial.txt";
    UnderwriteEdit("file name", value);
    // The changed value is shown again for confirmation, and the empty second line accepts it.
    EXPECT_EQ(value, "c:\\games\\newal.txt");
    EXPECT_EQ(console.Output(),
              "\n Underwrite with changes or press Enter to accept.\n"
              "\n file name > c:\\games\\trial.txt\n"
              "           > "
              "\n file name > c:\\games\\newal.txt (press Enter if ok)\n"
              "           > ");
  }
  for (const char* reply : {"q\n", "Q\n", "*\n"}) {
    ConsoleCapture console(std::string("xyz\n") + reply);
    std::string value = "c:\\games\\trial.txt";
    UnderwriteEdit("file name", value);
    // After one edit, a single reply of q, Q or * becomes the whole value, upper-cased.
    EXPECT_EQ(value, std::string(1, static_cast<char>(std::toupper(reply[0]))));
  }
  {
    ConsoleCapture console("\n");
    std::string value = "keep.pgn";
    UnderwriteEdit("file name", value);
    // An empty first reply accepts the value unchanged.
    EXPECT_EQ(value, "keep.pgn");
  }
}

}  // namespace
}  // namespace zenthor
