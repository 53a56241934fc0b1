// Moves as collections spell them: every sloppy spelling is played and stored
// in its repaired, strict form; what cannot be repaired leaves the board alone.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "rules/chess_game.h"
#include "tests/rules/play_moves.h"
#include "tests/rules/test_board.h"

namespace zenthor {
namespace {

using testing::PlacementNow;
using testing::PlayLine;

struct RepairCase {
  const char* before;
  const char* text;
  const char* stored;  // WriteSan of the played move; nullptr when it must fail
};

class RepairTable : public ::testing::TestWithParam<RepairCase> {};

TEST_P(RepairTable, PlaysAndStores) {
  const RepairCase& c = GetParam();
  ErrorReporter reporter;
  ChessGame game(reporter);
  ASSERT_EQ(PlayLine(game, c.before), "");
  const std::string before = PlacementNow(game);
  const int played = game.halfMovesPlayed();
  const bool ok = game.ApplyMoveText(c.text);
  if (c.stored == nullptr) {
    EXPECT_FALSE(ok) << c.before << " | " << c.text << " was played as " << game.WriteSan(game.halfMovesPlayed()).str();
    EXPECT_EQ(game.halfMovesPlayed(), played);
    EXPECT_EQ(PlacementNow(game), before);
    return;
  }
  ASSERT_TRUE(ok) << c.before << " | " << c.text << " code " << int(game.current().code);
  ASSERT_EQ(game.halfMovesPlayed(), played + 1);
  EXPECT_EQ(game.WriteSan(played + 1).str(), c.stored) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Marks, RepairTable,
    ::testing::Values(
        RepairCase{"", "e4", "e4"},
        // Mate written "#", as "+" or not at all; checks without "+".
        RepairCase{"e4 e5 Qh5 Nc6 Bc4 Nf6", "Qxf7#", "Qxf7++"}, RepairCase{"e4 e5 Qh5 Nc6 Bc4 Nf6", "Qxf7+", "Qxf7++"},
        RepairCase{"e4 e5 Qh5 Nc6 Bc4 Nf6", "Qxf7", "Qxf7++"}, RepairCase{"e4 e5 Qh5 Nc6 Bc4 Nf6", "Qf7#", "Qxf7++"},
        RepairCase{"f3 e5 g4", "Qh4#", "Qh4++"}, RepairCase{"e4 f5", "Qh5", "Qh5+"},
        RepairCase{"e4 f5", "Qh5!", "Qh5+!"}, RepairCase{"e4 f5", "Qh5#", "Qh5+"},
        RepairCase{"e4 e5", "Qh5+", nullptr}, RepairCase{"e4 e5", "Qh5++", nullptr},
        // Captures without "x".
        RepairCase{"e4 d5", "ed5", "exd5"}, RepairCase{"e4 d5", "ed", "exd5"}, RepairCase{"e4 d5", "exd", "exd5"},
        RepairCase{"e4 d5", "ed+", "exd5"}, RepairCase{"e4 d5 Nc3 Nf6", "Nd5", "Nxd5"},
        // Pawn captures without rank find the rank from the board.
        RepairCase{"e4 d5 d4 c5", "dc", "dxc5"}, RepairCase{"e4 d5 d4 c5", "ec", nullptr},
        RepairCase{"e4 d5 e5 f5", "ef", "exf6"}, RepairCase{"e4 d5 e5 f5", "exf", "exf6"},
        RepairCase{"e4 d5 e5 f5", "exf6ep", "exf6"}, RepairCase{"e4 d5 e5 f5", "exf6e.p.", nullptr},
        RepairCase{"e4 d5 e5 f5", "e5f6", "exf6"},
        RepairCase{"e4 Nf6 d4 Nxe4 Nc3 Nxc3 b3 Nd5 c4 Nb6 d5 e5", "de", "dxe6"},
        RepairCase{"e4 d5 Nf3 d4 Ne5 d3", "cd", "cxd3"},
        // The rank scan takes the first pawn pair in board order, whatever the
        // pawn's direction: here d3 is found first and the capture fails.
        RepairCase{"e4 d5 Nf3 d4 Ne5 d3", "ed", nullptr},
        // Needless and missing hints.
        RepairCase{"e4 e5", "Nge2", "Ne2"}, RepairCase{"", "N1f3", "Nf3"}, RepairCase{"e4 e5", "Kee2", "Ke2"},
        RepairCase{"d4 d5 Nf3 Nf6", "Nd2", "Nfd2"}, RepairCase{"d4 d5 Nf3 Nf6", "Nbd2", "Nbd2"},
        RepairCase{"a4 a5 h4 h5 Ra3 Ra6 Rhh3 Rhh6", "Rb3", "Rhb3"},
        // Promotions.
        RepairCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "hxg8=Q", "hxg8Q"},
        RepairCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "hg8=Q", "hxg8Q"},
        RepairCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "h7g8Q", "hxg8Q"},
        RepairCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "h7xg8=N", "hxg8N"},
        RepairCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "hxg8", nullptr},
        RepairCase{"e4 d5 e5 d4 e6 d3 exf7+ Kd7 Nf3 dxc2 Ne5+ Ke6", "fxg8=Q+", "fxg8Q+"},
        RepairCase{"e4 d5 e5 d4 e6 d3 exf7+ Kd7 Nf3 dxc2 Ne5+ Ke6", "fxg8Q", "fxg8Q+"},
        RepairCase{"e4 d5 e5 d4 e6 d3 exf7+ Kd7 Nf3 dxc2 Ne5+ Ke6 a3", "cxd1=Q+", "cxd1Q+"},
        RepairCase{"e4 d5 e5 d4 e6 d3 exf7+ Kd7 Nf3 dxc2 Ne5+ Ke6 a3", "cxb1=N", "cxb1N"},
        RepairCase{"e4 d5 e5 d4 e6 d3 exf7+ Kd7 Nf3 dxc2 Ne5+ Ke6 a3", "cd1Q", "cxd1Q+"},
        RepairCase{"e4 d5 e5 d4", "e6Q", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    kCastling, RepairTable,
    ::testing::Values(RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "O-O", "0-0"}, RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "0-0", "0-0"},
                      RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "o-o", "0-0"}, RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "oo", "0-0"},
                      RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "00", "0-0"}, RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "OO", "0-0"},
                      RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "e1g1", "0-0"}, RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "O-0", nullptr},
                      RepairCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "o-o-o", nullptr},
                      RepairCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7", "ooo", "0-0-0"},
                      RepairCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7", "000", "0-0-0"},
                      RepairCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7", "OOO", "0-0-0"},
                      RepairCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7", "o-o-o", "0-0-0"},
                      RepairCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7", "e1c1", "0-0-0"},
                      RepairCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7 O-O-O", "e8c8", "0-0-0"},
                      RepairCase{"e4 e5 d4 exd4 Qxd4 Nc6 Qa4 d5 exd5 Qxd5 Nc3 Qa5 Bf4 Kd7", "O-O-O", "0-0-0+"},
                      RepairCase{"e4 e5 d4 exd4 Qxd4 Nc6 Qa4 d5 exd5 Qxd5 Nc3 Qa5 Bf4 Kd7", "ooo", "0-0-0+"},
                      // Castling that gives check gains its "+".
                      RepairCase{"f4 g5 fxg5 f6 gxf6 Kf7 Nf3 Kxf6 e3 e6 Be2 d6 Ng5 e5", "O-O", "0-0+"},
                      RepairCase{"f4 g5 fxg5 f6 gxf6 Kf7 Nf3 Kxf6 e3 e6 Be2 d6 Ng5 e5", "oo", "0-0+"},
                      RepairCase{"f4 g5 fxg5 f6 gxf6 Kf7 Nf3 Kxf6 e3 e6 Be2 d6 Ng5 e5", "0-0+", "0-0+"}));

INSTANTIATE_TEST_SUITE_P(
    LongForms, RepairTable,
    ::testing::Values(RepairCase{"", "e2e4", "e4"}, RepairCase{"", "e2-e4", "e4"}, RepairCase{"", "e2xe4", "e4"},
                      RepairCase{"", "E2E4", nullptr}, RepairCase{"", "g1f3", "Nf3"}, RepairCase{"", "g1-f3", "Nf3"},
                      RepairCase{"", "Ng1f3", "Nf3"}, RepairCase{"", "Ng1-f3", "Nf3"}, RepairCase{"", "Pe2e4", nullptr},
                      RepairCase{"", "e3e4", nullptr}, RepairCase{"", "e2e5", nullptr}, RepairCase{"", "d1d3", nullptr},
                      RepairCase{"e4 e5", "e1e2", "Ke2"}, RepairCase{"e4 e5", "Ke1e2", "Ke2"},
                      RepairCase{"e4 e5", "f1c4", "Bc4"}, RepairCase{"e4 e5", "Bf1c4", "Bc4"},
                      RepairCase{"e4 e5", "d1h5", "Qh5"}, RepairCase{"e4 d5", "e4d5", "exd5"},
                      RepairCase{"e4 d5", "e4xd5", "exd5"}, RepairCase{"e4 d5 Nc3 Nf6", "c3d5", "Nxd5"},
                      RepairCase{"e4 d5 Nc3 Nf6", "Nc3xd5", "Nxd5"},
                      RepairCase{"d4 d5 Nf3 Nf6", "Nf3d2", "Nfd2"}, RepairCase{"d4 d5 Nf3 Nf6", "f3d2", "Nfd2"},
                      RepairCase{"d4 d5 Nf3 Nf6", "b1d2", "Nbd2"},
                      RepairCase{"", "", nullptr}, RepairCase{"", "x", nullptr}, RepairCase{"", "0", nullptr},
                      RepairCase{"", "o", nullptr}, RepairCase{"", "e", nullptr}));

// With knights on b1 and f3 able to reach d2, 'Nd2' takes the f3 knight unless
// it is pinned; three knights cannot be told apart without a hint.
TEST(Repair, AmbiguousMoveTakesTheCandidateThatMayMove) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  game.SetBoard(testing::BoardFromPlacement("4k3/8/8/8/8/5N2/8/1N2K3"));
  ASSERT_TRUE(game.ApplyMoveText("Nd2"));
  EXPECT_EQ(game.WriteSan(1).str(), "Nfd2");

  game.ResetGame();
  game.SetBoard(testing::BoardFromPlacement("4k3/8/8/7b/8/5N2/8/1N1K4"));
  ASSERT_TRUE(game.ApplyMoveText("Nd2"));
  EXPECT_EQ(game.WriteSan(1).str(), "Nbd2");

  game.ResetGame();
  game.SetBoard(testing::BoardFromPlacement("4k3/8/8/8/8/1N3N2/8/1N2K3"));
  EXPECT_FALSE(game.ApplyMoveText("Nd2"));
  EXPECT_EQ(game.halfMovesPlayed(), 0);
}

// Pawn captures written without "x" but with the marks the strict reader
// refuses ("=", "#"), on positions set up directly; a white move first when
// black is to move.
TEST(Repair, PawnCapturesWithoutXLoseTheirOtherMarks) {
  struct Case {
    const char* placement;
    const char* whiteFirst;  // nullptr when white is to move
    const char* text;
    const char* stored;
  } cases[] = {
      {"k3r3/5P2/8/8/8/8/8/7K", nullptr, "fe8=Q+", "fxe8Q+"},
      {"k3r3/5P2/8/8/8/8/8/7K", nullptr, "fe8=Q?", "fxe8Q+?"},
      {"k3r3/5P2/8/8/8/8/8/7K", nullptr, "fe8=R+", "fxe8R+"},
      {"2b5/3Pk3/8/8/8/8/8/4K3", nullptr, "dc8=N+", "dxc8N+"},
      {"4k3/8/8/8/8/3K4/7p/6N1", "Ke3", "hg1=B+", "hxg1B+"},
      // Mate written "#": the long form 'f4xg5#' is read as 'fg5#'.
      {"8/6pp/6pk/6p1/5P1P/8/4Q3/4K3", nullptr, "fg5#", "fxg5++"},
      {"8/6pp/6pk/6p1/5P1P/8/4Q3/4K3", nullptr, "f4xg5#", "fxg5++"},
      {"8/6pp/6pk/6p1/5P1P/8/4Q3/4K3", nullptr, "fg5", "fxg5++"},
  };
  for (const Case& c : cases) {
    ErrorReporter reporter;
    ChessGame game(reporter);
    game.SetBoard(testing::BoardFromPlacement(c.placement));
    if (c.whiteFirst != nullptr) {
      ASSERT_TRUE(game.ApplyMoveText(c.whiteFirst)) << c.placement;
    }
    const int played = game.halfMovesPlayed();
    const bool ok = game.ApplyMoveText(c.text);
    EXPECT_TRUE(ok) << c.text << " code " << int(game.current().code);
    if (ok) {
      EXPECT_EQ(game.WriteSan(played + 1).str(), c.stored) << c.text;
    }
  }
}

// Two rooks on one file: the from-file does not tell them apart, so the
// piece-with-both-squares form falls back to the from-rank.
TEST(Repair, BothSquaresFallBackToTheFromRank) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  game.SetBoard(testing::BoardFromPlacement("4k3/8/8/8/8/R7/8/R3K3"));
  ASSERT_TRUE(game.ApplyMoveText("Ra1a2"));
  EXPECT_EQ(game.WriteSan(1).str(), "R1a2");
  EXPECT_EQ(PlacementNow(game), "4k3/8/8/8/8/R7/R7/4K3");
}

// The caller's text is a view into its own buffer, followed there by more
// text: the rewrites ('Qh7#' -> 'Qh7++', 'fe8=Q+' -> 'fxe8Q+', 'e2-e4' ->
// 'e4') work on a copy and touch neither the move nor what follows it.
TEST(Repair, CallersTextIsNotChanged) {
  struct Case {
    const char* before;
    const char* text;
  } cases[] = {
      {"", "e2-e4"}, {"e4 e5 Qh5 Nc6 Bc4 Nf6", "Qf7#"}, {"e4 d5", "ed"}, {"e4 e5 Nf3 Nc6 Bc4 Bc5", "oo"},
      {"e4 d5 e5 d4 e6 d3 exf7+ Kd7 Nf3 dxc2 Ne5+ Ke6", "fg8=Q+"}, {"d4 d5 Nf3 Nf6", "Nd2"},
  };
  for (const Case& c : cases) {
    ErrorReporter reporter;
    ChessGame game(reporter);
    ASSERT_EQ(PlayLine(game, c.before), "");
    const std::string original = std::string(c.text) + " 2.Nf3 Nc6";
    std::string buffer = original;
    const std::string_view move(buffer.data(), std::strlen(c.text));
    EXPECT_TRUE(game.ApplyMoveText(move)) << c.text;
    EXPECT_EQ(buffer, original);
  }
}

// A pawn capture without a rank ('ed') takes the first pair in scan order:
// pawn ranks upward, target ranks upward; a target of the mover's own colour
// does not count; without a pawn (or passed-over square) on the target file,
// any piece from pawn to queen does.
TEST(Repair, PawnCaptureWithoutRankScansRanksUpward) {
  struct Case {
    const char* placement;
    bool blackToMove;
    const char* text;
    const char* stored;
  } cases[] = {
      // Black pawns e7 and e5, white pawns d6 and d4: e5 (rank 5 before 7)
      // takes d4 (rank 4 before 6).
      {"7k/4p3/3P4/4p3/3P4/8/8/7K", true, "ed", "exd4"},
      // Only e7 can take: d6.
      {"7k/4p3/3P4/8/8/8/8/7K", true, "ed", "exd6"},
      // The white pawn on d3 is the mover's own: d5 is taken.
      {"4k3/8/8/3p4/4P3/3P4/8/4K3", false, "ed", "exd5"},
      // No pawn on the d file: the knight on d5 is taken.
      {"4k3/8/8/3n4/4P3/8/8/4K3", false, "ed", "exd5"},
      {"4k3/8/8/3n4/4P3/8/8/4K3", false, "exd", "exd5"},
  };
  for (const Case& c : cases) {
    ErrorReporter reporter;
    ChessGame game(reporter);
    game.SetBoard(testing::BoardFromPlacement(c.placement));
    if (c.blackToMove) {
      ASSERT_TRUE(game.ApplyMoveText("Kg1")) << c.placement;
    }
    const int played = game.halfMovesPlayed();
    const bool ok = game.ApplyMoveText(c.text);
    EXPECT_TRUE(ok) << c.placement << " | " << c.text << " code " << int(game.current().code);
    if (ok) {
      EXPECT_EQ(game.WriteSan(played + 1).str(), c.stored) << c.placement;
    }
  }
}

}  // namespace
}  // namespace zenthor
