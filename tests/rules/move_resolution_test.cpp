// Resolution and execution of strictly written moves: the MoveCode of every
// kind of failure, the squares found, and a board left as it was on failure.
#include <gtest/gtest.h>

#include <string>

#include "rules/chess_game.h"
#include "tests/rules/play_moves.h"
#include "tests/rules/test_board.h"

namespace zenthor {
namespace {

using testing::PlacementNow;
using testing::PlayLine;

// Reads, resolves and executes text without any repair; the resulting code.
int PlayStrict(ChessGame& game, std::string_view text) {
  // Short-circuiting means ResolveMove runs only on text that parsed, and ExecuteMove only on a
  // move that resolved, so the board can change only when both succeed; the code is read from
  // current() on every path, a parse failure included.
  if (game.ParseMoveText(text) && game.ResolveMove()) game.ExecuteMove();
  return game.current().code;
}

// One row of the table: before is played with PlayLine and must succeed in full, then text is
// tried strictly; from is compared only when code is kMoveOk.
struct StrictCase {
  const char* before;  // moves played first (with repair)
  const char* text;
  int code;
  const char* from;  // square the piece left when played ("" when failed)
};

class StrictTable : public ::testing::TestWithParam<StrictCase> {};

// Placement and half-move count are taken after the setup. A success can then be checked as
// exactly one new half-move from the expected square, and a failure as no change at all.
TEST_P(StrictTable, GivesCode) {
  const StrictCase& c = GetParam();
  ErrorReporter reporter;
  ChessGame game(reporter);
  ASSERT_EQ(PlayLine(game, c.before), "");
  const std::string before = PlacementNow(game);
  const int played = game.halfMovesPlayed();
  EXPECT_EQ(PlayStrict(game, c.text), c.code) << c.before << " | " << c.text;
  if (c.code == kMoveOk) {
    EXPECT_EQ(game.halfMovesPlayed(), played + 1);
    // History is zero-based and held played entries before the strict move, so index played is the
    // new one; with before empty and text e4, played is 0 and entry 0 is checked.
    const MoveRecord& r = game.MoveHistory()[static_cast<std::size_t>(played)];
    // Files and ranks are stored from 1, so fromFile 7 and fromRank 1 become 'a'+6 and '0'+1, the
    // text g1 expected for Nf3.
    const std::string from{static_cast<char>('a' + r.fromFile - 1), static_cast<char>('0' + r.fromRank)};
    EXPECT_EQ(from, c.from) << c.text;
  } else {
    // A failed move must set the failed flag of current(), leave the count unchanged and leave
    // every square as it was, so no part of it survives.
    EXPECT_EQ(game.current().failed, 1);
    EXPECT_EQ(game.halfMovesPlayed(), played);
    EXPECT_EQ(PlacementNow(game), before) << "board changed by a failed move";
  }
}

// From the start, e5 advances the pawn three squares and gives kBadDoubleStep, while e2 names the
// pawn's own square and gives kPawnTargetOccupied. Ngf3 and N1f3 carry a needless hint because
// only the g1 knight reaches f3. With knights on f3 and b1, a hint naming neither, such as file c
// in Ncd2 or rank 2 in N2d2, gives kOutOfRange rather than kNoPieceReaches.
INSTANTIATE_TEST_SUITE_P(
    Pieces, StrictTable,
    ::testing::Values(
        StrictCase{"", "e4", kMoveOk, "e2"}, StrictCase{"", "e3", kMoveOk, "e2"},
        StrictCase{"", "e5", kBadDoubleStep, ""}, StrictCase{"", "Nf3", kMoveOk, "g1"},
        StrictCase{"", "Bc4", kPathBlocked, ""}, StrictCase{"", "Ke2", kOwnPieceOnTarget, ""},
        StrictCase{"", "Nd4", kNoPieceReaches, ""}, StrictCase{"", "Nxf3", kNothingToCapture, ""},
        StrictCase{"", "Rh3", kPathBlocked, ""}, StrictCase{"", "Qd3", kPathBlocked, ""},
        StrictCase{"", "e2", kPawnTargetOccupied, ""}, StrictCase{"", "exd3", kNothingToCapture, ""},
        StrictCase{"", "Ngf3", kNeedlessHint, ""}, StrictCase{"", "N1f3", kNeedlessHint, ""},
        StrictCase{"", "Nf3Q", kPromotionForPiece, ""}, StrictCase{"", "e4Q", kPromotionNeedless, ""},
        StrictCase{"", "e9", kOutOfRange, ""}, StrictCase{"", "ed", kOutOfRange, ""},
        StrictCase{"e4 e5", "Kee2", kNeedlessHint, ""},
        // Pawn advances.
        StrictCase{"e4 e5", "e5", kPawnTargetOccupied, ""}, StrictCase{"e4 d5 e5 d4", "d4", kPawnTargetOccupied, ""},
        StrictCase{"Nc3 e5", "c4", kPathBlocked, ""}, StrictCase{"e4 e5 Ke2 d5", "e3", kPathBlocked, ""},
        StrictCase{"e3 e5 e4 d5 exd5 Nf6", "e4", kNoPawnToMove, ""},
        StrictCase{"e4 d5", "e6", kBadDoubleStep, ""},
        // Captures.
        StrictCase{"e4 d5", "exd5", kMoveOk, "e4"}, StrictCase{"e4 d5", "Nxd5", kNoPieceReaches, ""},
        StrictCase{"e4 d5", "exf5", kNothingToCapture, ""}, StrictCase{"e4 d5", "Qxd2", kOwnPieceOnTarget, ""},
        StrictCase{"e4 d5", "exe5", kNothingToCapture, ""}, StrictCase{"e4 c5", "exc5", kNoPieceReaches, ""},
        StrictCase{"e4 d5 Nc3 Nf6", "Nd5", kCaptureNotMarked, ""}, StrictCase{"e4 d5 Nc3 Nf6", "Nxd5", kMoveOk, "c3"},
        StrictCase{"e4 d5 Nc3 Nf6", "cxd5", kNoPawnToMove, ""},
        // Ambiguity and hints.
        StrictCase{"d4 d5 Nf3 Nf6", "Nd2", kAmbiguous, ""}, StrictCase{"d4 d5 Nf3 Nf6", "Nfd2", kMoveOk, "f3"},
        StrictCase{"d4 d5 Nf3 Nf6", "Nbd2", kMoveOk, "b1"}, StrictCase{"d4 d5 Nf3 Nf6", "Ncd2", kOutOfRange, ""},
        StrictCase{"d4 d5 Nf3 Nf6", "N3d2", kMoveOk, "f3"}, StrictCase{"d4 d5 Nf3 Nf6", "N1d2", kMoveOk, "b1"},
        StrictCase{"d4 d5 Nf3 Nf6", "N2d2", kOutOfRange, ""},
        StrictCase{"a4 a5 h4 h5 Ra3 Ra6 Rhh3 Rhh6", "Rb3", kAmbiguous, ""},
        StrictCase{"a4 a5 h4 h5 Ra3 Ra6 Rhh3 Rhh6", "R3b3", kHintShared, ""},
        StrictCase{"a4 a5 h4 h5 Ra3 Ra6 Rhh3 Rhh6", "Rab3", kMoveOk, "a3"},
        StrictCase{"a4 a5 Ra3 Ra6", "Rab3", kNeedlessHint, ""},
        // A rook behind another piece is seen but not a candidate: blocked.
        StrictCase{"a4 h5 Ra3 h4 Rh3 a5", "Rh2", kOwnPieceOnTarget, ""}, StrictCase{"h4 a5 h5 a4 Rh4 a3", "Rh6", kPathBlocked, ""},
        // King moves.
        StrictCase{"e4 e5", "Ke2", kMoveOk, "e1"}, StrictCase{"e4 e5", "Ke3", kNoPieceReaches, ""},
        // Check and mate marks.
        StrictCase{"e4 f5", "Qh5", kCheckNotMarked, ""}, StrictCase{"e4 f5", "Qh5+", kMoveOk, "d1"},
        StrictCase{"e4 e5", "Qh5+", kCheckMarkedWrongly, ""}, StrictCase{"e4 f5", "Qh5++", kMateMarkedWrongly, ""},
        StrictCase{"f3 e5 g4", "Qh4+", kMateNotMarked, ""}, StrictCase{"f3 e5 g4", "Qh4++", kMoveOk, "d8"},
        StrictCase{"e4 e5 Qh5 Nc6 Bc4 Nf6", "Qxf7+", kMateNotMarked, ""},
        StrictCase{"e4 e5 Qh5 Nc6 Bc4 Nf6", "Qxf7++", kMoveOk, "h5"},
        // The mover's king may not stay attacked; a pinned piece may not move.
        StrictCase{"e4 e5 Nf3 d6 Nc3 Bg4 d3", "Nd7", kMoveOk, "b8"},
        StrictCase{"e4 f5 Qh5+ g6", "Qxg6+", kMoveOk, "h5"},
        StrictCase{"d4 e5 Nd2 Bb4 c3 Bxc3 Nf3", "Bb4", kMoveOk, "c3"},
        StrictCase{"e4 d5 Ke2 dxe4 Ke3 Qd3+", "Kf3", kKingLeftAttacked, ""},
        StrictCase{"e4 e5 Nc3 Bb4 d3 Nf6", "Nd5", kKingLeftAttacked, ""}));

// After e4 d5 e5 f5, exf6 takes en passant because the f-pawn has just made its double step; two
// half-moves later the same text finds nothing to capture, and after f6 it is an ordinary capture.
// A pawn reaching rank 8 must name its piece, so hxg8 and fxg8 give kPromotionMissing; h8Q and f8Q
// fail on the occupied target, and e6Q gives kPromotionNeedless.
INSTANTIATE_TEST_SUITE_P(
    EnPassantAndPromotion, StrictTable,
    ::testing::Values(StrictCase{"e4 d5 e5 f5", "exf6", kMoveOk, "e5"}, StrictCase{"e4 d5 e5 f5 Nf3 Nf6", "exf6", kMoveOk, "e5"},
                      StrictCase{"e4 d5 e5 f6", "exf6", kMoveOk, "e5"},
                      StrictCase{"e4 d5 e5 f5 Nf3 Nc6", "exf6", kNothingToCapture, ""},
                      StrictCase{"e4 d5", "exd6", kNoPawnToMove, ""},
                      StrictCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "hxg8", kPromotionMissing, ""},
                      StrictCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "hxg8Q", kMoveOk, "h7"},
                      StrictCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "hxg8N", kMoveOk, "h7"},
                      StrictCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "hxg8Q+", kCheckMarkedWrongly, ""},
                      StrictCase{"h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4", "h8Q", kPawnTargetOccupied, ""},
                      StrictCase{"e4 d5 e5 d4 e6 d3 exf7+ Kd7", "fxg8", kPromotionMissing, ""},
                      StrictCase{"e4 d5 e5 d4 e6 d3 exf7+ Kd7", "fxg8R", kMoveOk, "f7"},
                      StrictCase{"e4 d5 e5 d4 e6 d3 exf7+ Kd7", "f8Q", kPawnTargetOccupied, ""},
                      StrictCase{"e4 d5 e5 d4", "e6Q", kPromotionNeedless, ""},
                      StrictCase{"e4 d5 e5 d4", "e6", kMoveOk, "e5"}));

// After exf6 the f5 pawn is gone from the placement (rank 5 reads 3p4), and on the board exported
// with false as the second argument, no square still carries an epMarker.
TEST(Resolution, EnPassantRemovesThePassedPawnAndEveryMarker) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  ASSERT_EQ(PlayLine(game, "e4 d5 e5 f5 exf6"), "");
  EXPECT_EQ(PlacementNow(game), "rnbqkbnr/ppp1p1pp/5P2/3p4/8/8/PPPP1PPP/RNBQKBNR");
  Board board;
  game.ExportBoard(board, false);
  for (const Square& square : board) EXPECT_EQ(square.epMarker, 0);
}

// Candidates keep the order in which the resolver finds them: for knights, the offset (+1, +2)
// from d2 is tried before (-1, -2), so f3 comes before b1.
TEST(Resolution, AmbiguousMoveListsCandidatesInSearchOrder) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  ASSERT_EQ(PlayLine(game, "d4 d5 Nf3 Nf6"), "");
  EXPECT_EQ(PlayStrict(game, "Nd2"), kAmbiguous);
  const CandidateList& list = game.GetCandidates();
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.entries[0].file, 6);  // f3, at (+1, +2) from d2
  EXPECT_EQ(list.entries[0].rank, 3);
  EXPECT_EQ(list.entries[1].file, 2);  // b1, at (-1, -2)
  EXPECT_EQ(list.entries[1].rank, 1);

  // Line pieces in the order of the directions looked along, not the board's:
  // to the right (h1) before to the left (a1).
  game.SetBoard(testing::BoardFromPlacement("4k3/8/8/8/4K3/8/8/R6R"));
  // With rooks on a1 and h1 and nothing between them, both reach d1.
  EXPECT_EQ(PlayStrict(game, "Rd1"), kAmbiguous);
  // list is still the reference taken before SetBoard, so it reads the candidates of this later
  // resolution.
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(list.entries[0].file, 8);
  EXPECT_EQ(list.entries[1].file, 1);
}

TEST(Resolution, HintSharedByTwoOfThreeKnights) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  game.SetBoard(testing::BoardFromPlacement("4k3/8/8/8/8/1N3N2/8/1N2K3"));
  // With knights on b1, b3 and f3, all three reach d2. Nfd2 names only the f3 knight, yet b1 and
  // b3 share file b, and the file hint is refused just as the rank hints below are.
  EXPECT_EQ(PlayStrict(game, "Nfd2"), kHintShared);
  EXPECT_EQ(PlayStrict(game, "Nd2"), kAmbiguous);
  EXPECT_EQ(game.GetCandidates().count, 3);
  // b3 and f3 share rank 3, so every rank hint is refused as well, even the
  // one that names the b1 knight alone.
  EXPECT_EQ(PlayStrict(game, "N3d2"), kHintShared);
  EXPECT_EQ(PlayStrict(game, "N1d2"), kHintShared);
  // None of the four attempts was played, so every refused text left the game at its start.
  EXPECT_EQ(game.halfMovesPlayed(), 0);
}

// placement is the expected board after a successful castling; it is ignored on failure, where the
// board must match the snapshot instead.
struct CastlingCase {
  const char* before;
  const char* text;
  int code;
  const char* placement;  // after a successful castling
};

class CastlingTable : public ::testing::TestWithParam<CastlingCase> {};

TEST_P(CastlingTable, Castles) {
  const CastlingCase& c = GetParam();
  ErrorReporter reporter;
  ChessGame game(reporter);
  ASSERT_EQ(PlayLine(game, c.before), "");
  const std::string before = PlacementNow(game);
  EXPECT_EQ(PlayStrict(game, c.text), c.code) << c.before << " | " << c.text;
  // Either way the whole board is compared: a success must leave king and rook on their castled
  // squares, and a failure must leave every square as it was.
  EXPECT_EQ(PlacementNow(game), c.code == kMoveOk ? std::string(c.placement) : before);
}

// 0-0 written with zeros is accepted like O-O. Moving the king or a rook away and back loses the
// right even though the piece is home again, for black as for white. In the through-check cases
// the h2 knight attacks f1, which the king passes, and the c5 bishop attacks g1, where it lands,
// with f2 empty; both give kCastlingThroughCheck, while a king already in check gives
// kKingLeftAttacked.
INSTANTIATE_TEST_SUITE_P(
    Rules, CastlingTable,
    ::testing::Values(
        CastlingCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "O-O", kMoveOk, "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1"},
        CastlingCase{"e4 e5 Nf3 Nc6 Bc4 Bc5", "0-0", kMoveOk, "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQ1RK1"},
        CastlingCase{"e4 e5 Nf3 Nc6", "O-O", kCastlingBlocked, ""},
        CastlingCase{"e4 e5 Nf3 Nc6 Bc4 Bc5 Ke2 Nf6 Ke1 d6", "O-O", kCastlingRightsLost, ""},
        CastlingCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7 Kd1 e6 Ke1 Nf6", "O-O-O", kCastlingRightsLost, ""},
        CastlingCase{"e4 e5 Nf3 Nc6 Bc4 Bc5 Rg1 Nf6 Rh1 d6", "O-O", kCastlingRightsLost, ""},
        CastlingCase{"e4 e5 Nf3 Nf6 Bc4 Bc5 d3 Rg8 Nc3 Rh8 Be3", "O-O", kCastlingRightsLost, ""},
        // The a1 rook's move costs the queen side only.
        CastlingCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7 Rb1 e6 Ra1 Nf6", "O-O-O", kCastlingRightsLost, ""},
        CastlingCase{"e4 e5 Nf3 Nc6 Bc4 Bc5 a4 Nf6 Ra3 d6 Ra1 a6", "O-O", kMoveOk,
                     "r1bqk2r/1pp2ppp/p1np1n2/2b1p3/P1B1P3/5N2/1PPP1PPP/RNBQ1RK1"},
        CastlingCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7", "O-O-O", kMoveOk, "r3kbnr/pppqpppp/2n5/3p1b2/3P1B2/2N5/PPPQPPPP/2KR1BNR"},
        CastlingCase{"d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7 O-O-O", "O-O-O", kMoveOk,
                     "2kr1bnr/pppqpppp/2n5/3p1b2/3P1B2/2N5/PPPQPPPP/2KR1BNR"},
        // In check, through an attacked square, onto an attacked square.
        CastlingCase{"Nf3 e5 g3 Nh6 Bg2 Ng4 d3 Nxh2", "O-O", kCastlingThroughCheck, ""},
        CastlingCase{"f4 e5 fxe5 Bc5 Nf3 d6 g3 Nc6 Bg2 Nge7", "O-O", kCastlingThroughCheck, ""},
        CastlingCase{"e4 e5 Nf3 Bc5 Bc4 Bxf2+", "O-O", kKingLeftAttacked, ""}));

TEST(Resolution, CastlingWithTheCornerRookCapturedFails) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  // The rook on h1 never moved but was captured there: castling must not
  // bring a piece from h1 to f1.
  ASSERT_EQ(PlayLine(game, "g3 b6 Nf3 Bb7 Bh3 Bxf3 e3 Bxh1"), "");
  // f1 and g1 were emptied by Bh3 and Nf3, so nothing stands between king and corner, and the
  // refusal comes from the captured rook alone.
  EXPECT_EQ(PlayStrict(game, "O-O"), kCastlingRightsLost);
}

}  // namespace
}  // namespace zenthor
