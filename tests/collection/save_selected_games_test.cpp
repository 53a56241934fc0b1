#include <gtest/gtest.h>

#include <string>

#include "collection/save_games.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::TempFolder;

// Games "G1" to "Gcount", each one line of moves.
GameIndex NumberedGames(int count) {
  GameIndex games;
  for (int n = 1; n <= count; ++n) {
    games.Add(GameEntry{"G" + std::to_string(n) + "\r1.e4 1-0", 3, 4, GameResult::kWhiteWon});
  }
  return games;
}

// The bytes one game of NumberedGames takes in a saved file.
std::string Saved(int n) { return "\r\nG" + std::to_string(n) + "\r\n1.e4 1-0\r\n"; }

std::string NamePrompt(const std::string& defaultName) {
  return "\n" + std::string(31, ' ') + "default > " + defaultName + "\n Enter filename to save selected games > ";
}

const std::string kComplementQuestion = "\n Save the NOT complement of selected games? y/n > ";

// Runs the save with the typed lines; returns what it printed.
std::string Save(const GameIndex& games, const SelectionSet& set, SaveOrder order, const std::string& typed) {
  ConsoleCapture console(typed);
  SaveSelectedGames(games, set, order, games.Count());
  return console.Output();
}

TEST(SaveSelectedGamesTest, SelectionThenComplementToTheDefaultFiles) {
  TempFolder folder;
  const GameIndex games = NumberedGames(6);
  SelectionSet set(1, 6);
  set.MarkGame(2);
  set.MarkGame(5);
  EXPECT_EQ(Save(games, set, SaveOrder::kByMark, "\ny\n\n"),
            NamePrompt("toss.txt") + "\n 2 games written to toss.txt" + kComplementQuestion +
                NamePrompt("toss2.txt") + "\n 4 games written to toss2.txt");
  EXPECT_EQ(TempFolder::Read("toss.txt"), Saved(2) + Saved(5));
  EXPECT_EQ(TempFolder::Read("toss2.txt"), Saved(1) + Saved(3) + Saved(4) + Saved(6));
}

TEST(SaveSelectedGamesTest, ByLevelTheHighestLevelComesFirst) {
  TempFolder folder;
  const GameIndex games = NumberedGames(9);
  SelectionSet set(1, 9);
  set.SetGameLevel(3, 1);
  set.SetGameLevel(8, 2);
  set.SetGameLevel(6, 1);
  set.SetGameLevel(1, 2);
  // A typed name has its blanks collapsed; no complement.
  EXPECT_EQ(Save(games, set, SaveOrder::kByLevel, "  picked.txt \nn\n"),
            NamePrompt("toss.txt") + "\n 4 games written to picked.txt" + kComplementQuestion);
  EXPECT_EQ(TempFolder::Read("picked.txt"), Saved(1) + Saved(8) + Saved(3) + Saved(6));
  EXPECT_FALSE(std::filesystem::exists("toss2.txt"));
}

// Levels are half-move numbers up to 400: one at 256 or beyond is neither
// lost nor ordered as a smaller level.
TEST(SaveSelectedGamesTest, ByLevelKeepsLevelsBeyond255) {
  TempFolder folder;
  const GameIndex games = NumberedGames(5);
  SelectionSet set(1, 5);
  set.SetGameLevel(1, 255);
  set.SetGameLevel(2, 256);
  set.SetGameLevel(3, 400);
  set.SetGameLevel(4, 12);
  EXPECT_EQ(set.HighestLevel(), 400);
  EXPECT_EQ(Save(games, set, SaveOrder::kByLevel, "\nn\n"),
            NamePrompt("toss.txt") + "\n 4 games written to toss.txt" + kComplementQuestion);
  EXPECT_EQ(TempFolder::Read("toss.txt"), Saved(3) + Saved(2) + Saved(1) + Saved(4));
}

TEST(SaveSelectedGamesTest, ExistingFiles) {
  const std::string existsQuestion =
      "\n The file toss.txt already exists\n\n Enter option...\n\n   a - append (default)\n"
      "   o - overwrite\n   c - cancel\n > ";
  struct Case {
    const char* typed;
    std::string output;
    std::string tossAfter;
    bool complementWritten;
  };
  const Case cases[] = {
      // Cancel at the first file: no complement question either.
      {"\nc\n", NamePrompt("toss.txt") + existsQuestion, "old\r\n", false},
      // Append, then the complement goes to a new file.
      {"\na\ny\n\n",
       NamePrompt("toss.txt") + existsQuestion + "\n 1 games appended to toss.txt" + kComplementQuestion +
           NamePrompt("toss2.txt") + "\n 2 games written to toss2.txt",
       "old\r\n" + Saved(2), true},
      // Overwrite.
      {"\no\nn\n",
       NamePrompt("toss.txt") + existsQuestion + "\n 1 games written to toss.txt" + kComplementQuestion,
       Saved(2), false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TempFolder::Write("toss.txt", "old\r\n");
    const GameIndex games = NumberedGames(3);
    SelectionSet set(1, 3);
    set.MarkGame(2);
    EXPECT_EQ(Save(games, set, SaveOrder::kByMark, c.typed), c.output) << c.typed;
    EXPECT_EQ(TempFolder::Read("toss.txt"), c.tossAfter) << c.typed;
    EXPECT_EQ(std::filesystem::exists("toss2.txt"), c.complementWritten) << c.typed;
    if (c.complementWritten) {
      EXPECT_EQ(TempFolder::Read("toss2.txt"), Saved(1) + Saved(3));
    }
  }
}

TEST(SaveSelectedGamesDeathTest, FailedWritesEndTheRun) {
  const GameIndex games = NumberedGames(3);
  SelectionSet set(1, 3);
  set.MarkGame(1);
  // The game is small, but its write is checked at once: the failure is the
  // game's write (614), not the close's, whether appended or overwritten.
  for (const char* typed : {"/dev/full\no\n", "/dev/full\na\n"}) {
    EXPECT_EXIT(
        {
          ConsoleCapture console(typed);
          SaveSelectedGames(games, set, SaveOrder::kByMark, 3);
          std::exit(0);
        },
        testing::ExitedWithCode(999 & 0xFF), "An I/O error has occurred at 614. The result code is 101")
        << typed;
  }
  EXPECT_EXIT(
      {
        ConsoleCapture console("no/such/folder/x.txt\n");
        SaveSelectedGames(games, set, SaveOrder::kByMark, 3);
        std::exit(0);
      },
      testing::ExitedWithCode(999 & 0xFF), "An I/O error has occurred at 640. The result code is [23]");
}

}  // namespace
}  // namespace zenthor
