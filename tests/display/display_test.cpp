#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display/pack_position.h"
#include "display/show_game.h"
#include "rules/chess_game.h"
#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {
namespace {

struct CleanCase {
  const char* moveText;
  const char* cleaned;
};

TEST(CleanMoveTextTest, RemovesCommentsVariationsGlyphsAndBlackNumbers) {
  const CleanCase cases[] = {
      {"1.e4 {best} e5 (1...c5 2.Nf3) 2.Nf3", "1.e4 e5 2.Nf3"},
      // A stray closing bracket blanks everything after it.
      {"1.e4 {good} e5 ) 2.Nf3", "1.e4 e5"},
      // All four bracket kinds share one depth.
      {"1.e4 <x> e5 [y] 2.Nf3 {z}", "1.e4 e5 2.Nf3"},
      // Line breaks become blanks; a blank after a period goes.
      {"1. e4 e5\r2. Nf3 {c}", "1.e4 e5 2.Nf3"},
      // Black's move numbers go, white's stay.
      {"1.e4 {c} 1...e5 2.Nf3 2...Nc6", "1.e4 e5 2.Nf3 Nc6"},
      // The first three characters are never examined: of '1...' only the
      // third period goes.
      {"1...e5 {c} 2.Nf3", "1.. e5 2.Nf3"},
      // Numeric annotation glyphs go with their digits.
      {"1.e4 $1 e5 $14 2.Nf3", "1.e4 e5 2.Nf3"},
      {"{only a comment}", ""},
  };
  for (const CleanCase& c : cases) {
    EXPECT_EQ(CleanMoveText(c.moveText), c.cleaned) << c.moveText;
  }
}

TEST(CleanMoveTextTest, OnlyBracesParenthesesAndGlyphsAskForCleaning) {
  EXPECT_TRUE(NeedsCleaning("1.e4 {c} e5"));
  EXPECT_TRUE(NeedsCleaning("1.e4 (1.d4) e5"));
  EXPECT_TRUE(NeedsCleaning("1.e4 $1 e5"));
  EXPECT_FALSE(NeedsCleaning("1.e4 [x] e5 <y>"));
  EXPECT_FALSE(NeedsCleaning("1.e4 e5 2.Nf3"));
}

TEST(PackPositionTest, PacksPiecesColoursAndThePassedOverSquare) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  Board board{};
  game.ExportBoard(board, false);
  PackedBoard start = PackPosition(board);
  // Rank 1: R N B Q K B N R white: codes 8 4 6 10 12 6 4 8.
  const std::uint8_t rank1[] = {0x84, 0x6A, 0xC6, 0x48};
  // Rank 8 is the same in black: each code plus 1.
  const std::uint8_t rank8[] = {0x95, 0x7B, 0xD7, 0x59};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(start.bytes[k], rank1[k]);
    EXPECT_EQ(start.bytes[28 + k], rank8[k]);
    EXPECT_EQ(start.bytes[4 + k], 0x22);   // white pawns
    EXPECT_EQ(start.bytes[24 + k], 0x33);  // black pawns
    EXPECT_EQ(start.bytes[12 + k], 0x00);  // rank 4 empty
  }

  ASSERT_TRUE(game.ApplyMoveText("e4"));
  game.ExportBoard(board, false);
  PackedBoard afterE4 = PackPosition(board);
  EXPECT_EQ(PackedSquareCode(afterE4, 3, 5), 14);  // e3 passed over by white
  EXPECT_EQ(PackedSquareCode(afterE4, 4, 5), 2);   // white pawn on e4
  EXPECT_EQ(PackedSquareCode(afterE4, 2, 5), 0);

  ASSERT_TRUE(game.ApplyMoveText("d5"));
  game.ExportBoard(board, false);
  PackedBoard afterD5 = PackPosition(board);
  EXPECT_EQ(PackedSquareCode(afterD5, 6, 4), 15);  // d6 passed over by black
  EXPECT_EQ(PackedSquareCode(afterD5, 3, 5), 0);   // white's mark is gone
}

class ShowGameTest : public testing::Test {
 protected:
  void SetUp() override { setenv("ZENTHOR_VIEWER", "none", 1); }

  void Load(const std::string& text, std::uint16_t moveStart, const std::string& result) {
    GameEntry entry;
    entry.text = text;
    entry.moveStart = moveStart;
    entry.moveLength = static_cast<std::int16_t>(text.size() - moveStart - result.size() - 1);
    run.games.Add(entry);
  }

  std::string Show(int n) {
    testing::internal::CaptureStdout();
    if (ShowGame(run.games, n, {*cycle.game, *cycle.tokens, *cycle.boards, *cycle.shownMoves})) run.shownGame = true;
    return testing::internal::GetCapturedStdout();
  }

  RunState run;
  CycleStorage cycle;
};

TEST_F(ShowGameTest, FillsTheBoardListKeepsTheMovesAndSetsTheShownFlag) {
  Load("[White \"A\"]\r1.e4 {main} e5 (1...c5) 2.Nf3 $1 Nc6 1-0", 12, "1-0");
  const std::string output = Show(1);
  EXPECT_EQ(output, "1\n[White \"A\"]\n1.e4 {main} e5 (1...c5) 2.Nf3 $1 Nc6 1-0\n");
  EXPECT_TRUE(run.shownGame);
  EXPECT_EQ(cycle.boards->lastIndex, 4);
  EXPECT_EQ(PackedSquareCode(cycle.boards->boards[1], 3, 5), 14);
  EXPECT_EQ(PackedSquareCode(cycle.boards->boards[4], 6, 3), 5);  // black knight on c6
  ASSERT_EQ(cycle.shownMoves->count, 4);
  EXPECT_EQ(std::string(FormatSan(cycle.shownMoves->records[2]).view()), "Nf3");

  // Another replay through the model does not change the kept moves.
  cycle.game->ResetGame();
  EXPECT_EQ(cycle.shownMoves->count, 4);
}

TEST_F(ShowGameTest, StopsAtTheFirstBadMoveAndReportsIt) {
  Load("1.e4 e5 2.Nf6 Nc6 0-1", 0, "0-1");
  Load("1.Nf6 e5 1-0", 0, "1-0");
  const std::string output = Show(1);
  EXPECT_EQ(output, "1\n1.e4 e5 2.Nf6 Nc6 0-1\n\a\nProcessing Incomplete\n\nBad move: (2.Nf6)\n");
  EXPECT_EQ(cycle.boards->lastIndex, 2);

  EXPECT_EQ(Show(2), "2\n1.Nf6 e5 1-0\n\a\nProcessing Incomplete\n\nBad move: (1.Nf6)\n");
  EXPECT_EQ(cycle.boards->lastIndex, 0);
  EXPECT_EQ(cycle.shownMoves->count, 0);
}

TEST_F(ShowGameTest, AGameWithoutMovesShowsTheStartingPositionAlone) {
  Load("1.; 1/2", 0, "1/2");
  EXPECT_EQ(Show(1), "1\n1.; 1/2\n");
  EXPECT_EQ(cycle.boards->lastIndex, 0);
  EXPECT_EQ(PackedSquareCode(cycle.boards->boards[0], 1, 5), 12);  // white king on e1
}

}  // namespace
}  // namespace zenthor
