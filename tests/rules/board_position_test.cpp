// The chess model's reset and board export, with the square a pawn passes over.
#include <gtest/gtest.h>

#include "rules/chess_game.h"
#include "tests/rules/play_moves.h"
#include "tests/rules/test_board.h"

namespace zenthor {
namespace {

using testing::PlacementOf;
using testing::PlayLine;

// Each test gets a fresh game bound to its own reporter, starting from the initial position.
struct ModelTest : ::testing::Test {
  ErrorReporter reporter;
  ChessGame game{reporter};

  Square ExportedSquare(const char* name, bool strip) const {
    Board board;
    game.ExportBoard(board, strip);
    // The name gives rank then one-based file: "e8" is rank 8, file 5. Given a1 at index 0 and e8
    // at 60 below, that is 7 × 8 + 4.
    return board[SquareIndex(name[1] - '0', name[0] - 'a' + 1)];
  }
};

TEST_F(ModelTest, ResetGivesStartingPositionWithWhiteToMove) {
  ASSERT_EQ(PlayLine(game, "e4 e5 Nf3"), "");
  game.ResetGame();
  EXPECT_EQ(game.halfMovesPlayed(), 0);
  EXPECT_EQ(game.SideToMove(), kWhite);
  Board board;
  game.ExportBoard(board, false);
  EXPECT_EQ(PlacementOf(board), testing::kStartPlacement);
  for (const Square& square : board) EXPECT_EQ(square.epMarker, 0);
  // Board order is a1, b1, ... h1, a2 ...: a1 white rook, e1 white king, e8 black king.
  EXPECT_EQ(board[0], (Square{kRook, kWhite, 0}));
  EXPECT_EQ(board[4], (Square{kKing, kWhite, 0}));
  EXPECT_EQ(board[60], (Square{kKing, kBlack, 0}));
}

TEST_F(ModelTest, TwoSquareStepMarksThePassedSquareUntilTheNextMove) {
  ASSERT_EQ(PlayLine(game, "e4"), "");
  // The passed-over square holds no piece but the mover's colour and marker 1; exporting with
  // strip set turns it into a default empty square.
  EXPECT_EQ(ExportedSquare("e3", false), (Square{kNoPiece, kWhite, 1}));
  EXPECT_EQ(ExportedSquare("e3", true), (Square{}));
  ASSERT_EQ(PlayLine(game, "d5"), "");
  // Black's reply clears White's marker, and d5 marks d6 for Black.
  EXPECT_EQ(ExportedSquare("e3", false), (Square{}));
  EXPECT_EQ(ExportedSquare("d6", false), (Square{kNoPiece, kBlack, 1}));
}

TEST_F(ModelTest, HistoryHoldsPlayedMovesAndFailedMoveChangesNothing) {
  ASSERT_EQ(PlayLine(game, "e4 e5 Nf3"), "");
  Board before;
  game.ExportBoard(before, false);
  // Neither rejected text may change the position or the history, checked by comparing whole
  // exported boards.
  EXPECT_FALSE(game.ApplyMoveText("Ke6"));  // not next to the king
  EXPECT_FALSE(game.ApplyMoveText("Nf6x"));
  Board after;
  game.ExportBoard(after, false);
  EXPECT_EQ(before, after);
  ASSERT_EQ(game.halfMovesPlayed(), 3);
  ASSERT_EQ(game.MoveHistory().size(), 3u);
  EXPECT_EQ(game.MoveHistory()[2].piece, kKnight);
  // Nf3 came from g1, file 7, rank 1.
  EXPECT_EQ(game.MoveHistory()[2].fromFile, 7);
  EXPECT_EQ(game.MoveHistory()[2].fromRank, 1);
}

}  // namespace
}  // namespace zenthor
