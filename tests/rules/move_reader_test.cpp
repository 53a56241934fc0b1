// The strict reader of short algebraic notation: what it accepts, the fields
// it sets, and every sloppy spelling it must leave to the repair.
#include <gtest/gtest.h>

#include <string>

#include "rules/chess_game.h"

namespace zenthor {
namespace {

// One row of the reader table: the text, whether it must be read, and the integers expected in the
// MoveRecord fields of the same names. In the accepted rows pawns carry piece 1, N 2, B 3, R 4, Q
// 5, K 6 and castling 7.
struct ReadCase {
  const char* text;
  bool ok;
  // Files and ranks are one-based (e gives 5), and 0 means not given; a pawn move sets fromFile to
  // its own file.
  int piece, fromFile, fromRank, toFile, toRank;
  // disambiguation 1 means a from-rank was given and 2 a from-file; castling 1 is short and 2
  // long; promotion uses the piece codes (Q 5, N 2).
  int promotion, disambiguation, castling, capture, check, mate;
  // Exactly three characters, blank-padded, as the record stores them.
  const char* annotation;
};

// A text the reader must reject.
constexpr ReadCase Bad(const char* text) { return {text, false, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""}; }

class ReaderTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReaderTable, ReadsFields) {
  const ReadCase& c = GetParam();
  ErrorReporter reporter;
  ChessGame game(reporter);
  // ParseMoveText only reads the text into the current record; nothing is played.
  const bool ok = game.ParseMoveText(c.text);
  const MoveRecord& r = game.current();
  // Stops here on a wrong accept or reject, so the fields are never compared for a text read the
  // wrong way.
  ASSERT_EQ(ok, c.ok) << c.text;
  if (!c.ok) {
    // A rejected text still leaves a record, marked failed with kMoveUnreadable.
    EXPECT_EQ(r.failed, 1);
    EXPECT_EQ(r.code, kMoveUnreadable);
    return;
  }
  EXPECT_EQ(r.failed, 0);
  // A fresh game has White to move, so every read record is White's.
  EXPECT_EQ(r.side, kWhite);
  EXPECT_EQ(r.piece, c.piece);
  EXPECT_EQ(r.fromFile, c.fromFile);
  EXPECT_EQ(r.fromRank, c.fromRank);
  EXPECT_EQ(r.toFile, c.toFile);
  EXPECT_EQ(r.toRank, c.toRank);
  EXPECT_EQ(r.promotion, c.promotion);
  EXPECT_EQ(r.disambiguation, c.disambiguation);
  EXPECT_EQ(r.castling, c.castling);
  EXPECT_EQ(r.capture, c.capture);
  EXPECT_EQ(r.check, c.check);
  EXPECT_EQ(r.mate, c.mate);
  // All three annotation characters are compared, blanks included: "Nbxd2+" must give "+  ".
  EXPECT_EQ(std::string(r.annotation.data(), 3), c.annotation);
}

// piece, fromFile, fromRank, toFile, toRank, promotion, disamb, castling, capture, check, mate, annotation
INSTANTIATE_TEST_SUITE_P(
    Accepted, ReaderTable,
    ::testing::Values(ReadCase{"e4", true, 1, 5, 0, 5, 4, 0, 0, 0, 0, 0, 0, "   "},
                      ReadCase{"exd5", true, 1, 5, 0, 4, 5, 0, 0, 0, 1, 0, 0, "   "},
                      ReadCase{"Nf3", true, 2, 0, 0, 6, 3, 0, 0, 0, 0, 0, 0, "   "},
                      ReadCase{"Bxf7", true, 3, 0, 0, 6, 7, 0, 0, 0, 1, 0, 0, "   "},
                      ReadCase{"Nbd2", true, 2, 2, 0, 4, 2, 0, 2, 0, 0, 0, 0, "   "},
                      ReadCase{"N1d2", true, 2, 0, 1, 4, 2, 0, 1, 0, 0, 0, 0, "   "},
                      ReadCase{"Nbxd2+", true, 2, 2, 0, 4, 2, 0, 2, 0, 1, 1, 0, "+  "},
                      ReadCase{"R1e2", true, 4, 0, 1, 5, 2, 0, 1, 0, 0, 0, 0, "   "},
                      ReadCase{"O-O", true, 7, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, "   "},
                      ReadCase{"0-0-0", true, 7, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, "   "},
                      ReadCase{"O-O-O+", true, 7, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0, "+  "},
                      ReadCase{"e8Q", true, 1, 5, 0, 5, 8, 5, 0, 0, 0, 0, 0, "   "},
                      ReadCase{"exd8N+", true, 1, 5, 0, 4, 8, 2, 0, 0, 1, 1, 0, "+  "},
                      ReadCase{"e4!?", true, 1, 5, 0, 5, 4, 0, 0, 0, 0, 0, 0, "!? "},
                      ReadCase{"e4!?!", true, 1, 5, 0, 5, 4, 0, 0, 0, 0, 0, 0, "!?!"},
                      ReadCase{"Qh5+!", true, 5, 0, 0, 8, 5, 0, 0, 0, 0, 1, 0, "+! "},
                      ReadCase{"Qh7++", true, 5, 0, 0, 8, 7, 0, 0, 0, 0, 1, 1, "++ "},
                      ReadCase{"Kxe2", true, 6, 0, 0, 5, 2, 0, 0, 0, 1, 0, 0, "   "},
                      // Only the first 8 characters count: the ninth is not read.
                      ReadCase{"Nbxd2+!?x", true, 2, 2, 0, 4, 2, 0, 2, 0, 1, 1, 0, "+!?"},
                      // A promotion letter is read after any move; resolution rejects it.
                      ReadCase{"Nf3Q", true, 2, 0, 0, 6, 3, 5, 0, 0, 0, 0, 0, "   "},
                      // Coordinates of a pawn are not range-checked here.
                      ReadCase{"ed", true, 1, 5, 0, 5, 'd' - '0', 0, 0, 0, 0, 0, 0, "   "}));

// Among these are spellings the strict reader refuses but ApplyMoveText plays after repair, such
// as "e8=Q", "Qh7#", "00" and "e2e4".
INSTANTIATE_TEST_SUITE_P(
    Rejected, ReaderTable,
    ::testing::Values(Bad(""), Bad("e"), Bad("N"), Bad("Nf"),
                      Bad("Nf9"), Bad("ed5"), Bad("exd"),
                      Bad("e8=Q"), Bad("Qh7#"), Bad("Qh7!+"),
                      Bad("Qh7+!+"), Bad("e4!!!"), Bad("e4???"),
                      Bad("e4!?!?"), Bad("O-0"), Bad("OO"),
                      Bad("o-o"), Bad("00"), Bad("Ng1f3"),
                      Bad("Nxxd2"), Bad("N+d2"), Bad("exd6ep"),
                      Bad("E4"), Bad("Pe4"), Bad("e2e4"),
                      Bad("\xE9\xE8"), Bad("-e4")));

TEST(Reader, SideFollowsTheHalfMoveCount) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  // After one applied move the half-move count is 1, so the next parsed move is recorded as
  // Black's.
  ASSERT_TRUE(game.ApplyMoveText("e4"));
  ASSERT_TRUE(game.ParseMoveText("e5"));
  EXPECT_EQ(game.current().side, kBlack);
}

}  // namespace
}  // namespace zenthor
