// Attacked kings and the shallow mate test on positions set up directly.
#include <gtest/gtest.h>

#include "rules/chess_game.h"
#include "tests/rules/test_board.h"

namespace zenthor {
namespace {

using testing::BoardFromPlacement;

struct MateCase {
  const char* placement;
  Colour side;  // the king under test
  bool attacked;
  int attackers;  // counted in collecting mode
  bool mated;     // asked only when attacked
  const char* why;
};

class MateTable : public ::testing::TestWithParam<MateCase> {};

TEST_P(MateTable, Decides) {
  const MateCase& c = GetParam();
  ErrorReporter reporter;
  ChessGame game(reporter);
  const Board board = BoardFromPlacement(c.placement);
  game.SetBoard(board);
  EXPECT_EQ(game.IsKingAttacked(c.side), c.attacked) << c.why;
  EXPECT_EQ(game.IsKingAttacked(c.side, true), c.attacked) << c.why;
  EXPECT_EQ(game.attackers().count, c.attackers) << c.why;
  if (c.attacked) {
    EXPECT_EQ(game.IsMated(c.side), c.mated) << c.why;
  }
  Board after;
  game.ExportBoard(after, false);
  EXPECT_EQ(after, board) << "board changed by the tests";
}

INSTANTIATE_TEST_SUITE_P(
    Positions, MateTable,
    ::testing::Values(
        MateCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", kWhite, false, 0, false, "start"},
        MateCase{"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR", kBlack, false, 0, false, "start"},
        MateCase{"6k1/5ppp/8/8/8/8/8/4R1K1", kBlack, false, 0, false, "rook not on the king's line"},
        MateCase{"4R1k1/5ppp/8/8/8/8/8/6K1", kBlack, true, 1, true, "back-rank mate"},
        MateCase{"4R1k1/5ppp/3n4/8/8/8/8/6K1", kBlack, true, 1, false, "the d6 knight takes on e8"},
        MateCase{"2r1R1k1/5ppp/8/8/8/8/8/6K1", kBlack, true, 1, false, "the c8 rook takes on e8"},
        MateCase{"4R1k1/5pp1/8/8/8/8/8/6K1", kBlack, true, 1, false, "the king escapes to h7"},
        MateCase{"4R1k1/4bppp/8/8/8/8/8/6K1", kBlack, true, 1, false, "the e7 bishop blocks on f8"},
        MateCase{"4R1k1/5ppp/8/8/8/8/8/5rK1", kBlack, true, 1, true, "the f1 rook is stopped by f7"},
        // Knight checks.
        MateCase{"6rk/5Npp/8/8/8/8/8/6K1", kBlack, true, 1, true, "smothered mate"},
        MateCase{"6rk/5Npp/4p3/8/8/8/8/6K1", kBlack, true, 1, true, "the e6 pawn does not take backwards"},
        MateCase{"6rk/5Npp/4b3/8/8/8/8/6K1", kBlack, true, 1, false, "the e6 bishop takes the knight"},
        MateCase{"5rrk/5Npp/8/8/8/8/8/6K1", kBlack, true, 1, false, "the f8 rook takes the knight"},
        MateCase{"6rk/6pp/6N1/8/8/8/8/6K1", kBlack, true, 1, false, "the h7 pawn takes the knight"},
        // Pawn checks.
        MateCase{"6nk/6Pp/5P2/8/8/8/8/6K1", kBlack, true, 1, true, "nothing takes the g7 pawn"},
        MateCase{"6rk/6Pp/5P2/8/8/8/8/6K1", kBlack, true, 1, false, "the g8 rook takes the g7 pawn"},
        MateCase{"4k3/8/8/8/8/8/3p4/4K3", kWhite, true, 1, false, "king takes d2"},
        MateCase{"4k3/8/8/8/8/8/5P2/4K3", kWhite, false, 0, false, "own pawn"},
        MateCase{"4k3/8/8/8/8/8/8/3pK3", kWhite, false, 0, false, "a black pawn beside the king does not attack"},
        MateCase{"7k/8/8/8/8/8/4K3/3p4", kWhite, false, 0, false, "a black pawn behind does not attack"},
        // A rook check along the fourth rank, walled-in king; the c2 pawn could
        // block on c4 only through an empty c3.
        MateCase{"k7/8/8/6PP/r6K/2p4P/2P1n3/8", kWhite, true, 1, true, "c3 occupied: no block"},
        MateCase{"k7/8/8/6PP/r6K/7P/2P1n3/8", kWhite, true, 1, false, "c2-c4 blocks"},
        MateCase{"k7/8/8/6PP/r6K/3N3P/4n3/8", kWhite, true, 1, false, "the d3 knight blocks on b4 or f4"},
        MateCase{"k7/8/8/6PP/r6K/7P/4n3/1N6", kWhite, true, 1, true, "the b1 knight reaches no square of rank 4"},
        // Double check: mate when the king cannot move, though h7xg6 would
        // take one checker.
        MateCase{"6rk/7p/6N1/8/8/8/8/B5K1", kBlack, true, 2, true, "knight and bishop"},
        MateCase{"6rk/7p/6N1/8/8/8/8/6K1", kBlack, true, 1, false, "single check: Kg7"},
        MateCase{"8/8/8/8/8/5k2/8/4K3", kWhite, false, 0, false, "kings two squares apart"}));

TEST(CheckDetection, NeighbouringKingAttacks) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  game.SetBoard(BoardFromPlacement("8/8/8/8/8/8/4k3/4K3"));
  EXPECT_TRUE(game.IsKingAttacked(kWhite));
  game.SetBoard(BoardFromPlacement("8/8/8/8/8/8/5k2/4K3"));
  EXPECT_TRUE(game.IsKingAttacked(kWhite));
}

TEST(CheckDetection, MarkedSquareDoesNotStopASlider) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  // The black bishop a5 looks at e1 through b4, c3 and d2; c3 is the square a
  // white pawn has just passed over on its way to c4.
  Board board = BoardFromPlacement("4k3/8/8/b7/2P5/8/8/4K3");
  board[SquareIndex(3, 3)] = {kNoPiece, kWhite, 1};
  game.SetBoard(board);
  EXPECT_TRUE(game.IsKingAttacked(kWhite));
  board[SquareIndex(3, 3)] = {kKnight, kWhite, 0};
  game.SetBoard(board);
  EXPECT_FALSE(game.IsKingAttacked(kWhite));
}

// The king is looked for where it stands: the mate test tries the king on its
// escape squares (f2 here) and puts it back, and played king moves carry it
// along.
TEST(CheckDetection, KingIsFoundWhereItStands) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  game.SetBoard(BoardFromPlacement("4k3/8/8/8/8/8/8/r3K3"));
  EXPECT_TRUE(game.IsKingAttacked(kWhite));
  EXPECT_FALSE(game.IsMated(kWhite));
  EXPECT_TRUE(game.IsKingAttacked(kWhite)) << "the king is on e1 again";
  ASSERT_TRUE(game.ApplyMoveText("Kf2"));
  EXPECT_FALSE(game.IsKingAttacked(kWhite));
  ASSERT_TRUE(game.ApplyMoveText("Ra2+"));
  EXPECT_TRUE(game.IsKingAttacked(kWhite));
  ASSERT_TRUE(game.ApplyMoveText("Kg3"));
  EXPECT_FALSE(game.IsKingAttacked(kWhite));
  ASSERT_TRUE(game.ApplyMoveText("Ra3+"));
  EXPECT_TRUE(game.IsKingAttacked(kWhite));
}

}  // namespace
}  // namespace zenthor
