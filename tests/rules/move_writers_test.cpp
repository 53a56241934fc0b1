// The three writers over moves of a played game.
#include <gtest/gtest.h>

#include <string>

#include "rules/chess_game.h"
#include "tests/rules/play_moves.h"

namespace zenthor {
namespace {

// The text that each of the three writers, SAN, long and ICCF, is expected to give for one
// half-move.
struct WrittenMove {
  const char* san;
  const char* longMove;
  const char* iccf;
};

// Each half-move of a short game with every kind of move, as the three
// writers render it.
TEST(MoveWriters, WriteEveryKindOfMove) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  // The line covers en passant (exf6), a knight promotion typed with '=', castling on both sides,
  // knights told apart by file (Nbd4, Nhf7) and a capture giving check.
  const char* moves =
      "e4 d5 e5 f5 exf6 Nc6 fxg7 Bf5 gxh8=N Qd7 Nf3 O-O-O Bc4 Kb8 O-O Nb4 Nc3 Nxc2 Nb5 Nxa1 Nbd4 Nc2 Nxc2 Bxc2 "
      "Qxc2 dxc4 Qxc4 Qg4 Ne5 Qxg2+ Kxg2 Nf6 Nhf7 Ne4 Nxd8 Nxf2 Rxf2";
  ASSERT_EQ(testing::PlayLine(game, moves), "");
  // SAN writes castling with zeros and keeps the promotion letter and the check mark. The long
  // form writes O-O-O, drops both and joins the squares with - or x. ICCF gives the file and rank
  // digits of both squares, so e2-e4 becomes 5254 and black's queen-side castling is the king's
  // 5838.
  const WrittenMove expected[] = {
      {"e4", "e2-e4", "5254"},     {"d5", "d7-d5", "4745"},     {"e5", "e4-e5", "5455"},
      {"f5", "f7-f5", "6765"},     {"exf6", "e5xf6", "5566"},   {"Nc6", "b8-c6", "2836"},
      {"fxg7", "f6xg7", "6677"},   {"Bf5", "c8-f5", "3865"},    {"gxh8N", "g7xh8", "7788"},
      {"Qd7", "d8-d7", "4847"},    {"Nf3", "g1-f3", "7163"},    {"0-0-0", "O-O-O", "5838"},
      {"Bc4", "f1-c4", "6134"},    {"Kb8", "c8-b8", "3828"},    {"0-0", "O-O", "5171"},
      {"Nb4", "c6-b4", "3624"},    {"Nc3", "b1-c3", "2133"},    {"Nxc2", "b4xc2", "2432"},
      {"Nb5", "c3-b5", "3325"},    {"Nxa1", "c2xa1", "3211"},   {"Nbd4", "b5-d4", "2544"},
      {"Nc2", "a1-c2", "1132"},    {"Nxc2", "d4xc2", "4432"},   {"Bxc2", "f5xc2", "6532"},
      {"Qxc2", "d1xc2", "4132"},   {"dxc4", "d5xc4", "4534"},   {"Qxc4", "c2xc4", "3234"},
      {"Qg4", "d7-g4", "4774"},    {"Ne5", "f3-e5", "6355"},    {"Qxg2+", "g4xg2", "7472"},
      {"Kxg2", "g1xg2", "7172"},   {"Nf6", "g8-f6", "7866"},    {"Nhf7", "h8-f7", "8867"},
      {"Ne4", "f6-e4", "6654"},    {"Nxd8", "f7xd8", "6748"},   {"Nxf2", "e4xf2", "5462"},
      {"Rxf2", "f1xf2", "6162"},
  };
  ASSERT_EQ(game.halfMovesPlayed(), static_cast<int>(std::size(expected)));
  // The writers take half-move numbers counted from 1, hence expected[n - 1].
  for (int n = 1; n <= game.halfMovesPlayed(); ++n) {
    const WrittenMove& w = expected[n - 1];
    EXPECT_EQ(game.WriteSan(n).str(), w.san) << "half-move " << n;
    EXPECT_EQ(game.WriteLongMove(n).str(), w.longMove) << "half-move " << n;
    EXPECT_EQ(game.WriteIccfMove(n).str(), w.iccf) << "half-move " << n;
  }
}

// On hand-built records, disambiguation 2 writes the from file and 1 the from rank. Annotation
// characters follow the move up to a blank, so the '!' after ' ' is dropped, and Nbxd2+!? fills
// all eight characters.
TEST(MoveWriters, KeepAnnotationsAndCutAtEightCharacters) {
  MoveRecord record;
  record.piece = kKnight;
  record.fromFile = 2;
  record.disambiguation = 2;
  record.capture = 1;
  record.toFile = 4;
  record.toRank = 2;
  record.annotation = {'+', '!', '?'};
  EXPECT_EQ(FormatSan(record).str(), "Nbxd2+!?");
  record.annotation = {'+', ' ', '!'};
  EXPECT_EQ(FormatSan(record).str(), "Nbxd2+");
  record.disambiguation = 1;
  record.fromRank = 1;
  EXPECT_EQ(FormatSan(record).str(), "N1xd2+");

  MoveRecord pawn;
  pawn.piece = kPawn;
  pawn.fromFile = 5;
  pawn.toFile = 5;
  pawn.toRank = 8;
  pawn.promotion = kQueen;
  pawn.annotation = {'+', ' ', ' '};
  EXPECT_EQ(FormatSan(pawn).str(), "e8Q+");
  pawn.promotion = 9;  // any other value writes a knight
  EXPECT_EQ(FormatSan(pawn).str(), "e8N+");

  MoveRecord castling;
  castling.piece = kCastling;
  castling.castling = 1;
  // The second argument sets the king's rank: 1 and 3 give rank 1, and 2 and 4 give rank 8.
  // Castling 1 puts the king on file 7 and castling 2 on file 3.
  EXPECT_EQ(FormatIccfMove(castling, 1).str(), "5171");
  EXPECT_EQ(FormatIccfMove(castling, 2).str(), "5878");
  castling.castling = 2;
  EXPECT_EQ(FormatIccfMove(castling, 3).str(), "5131");
  EXPECT_EQ(FormatIccfMove(castling, 4).str(), "5838");
}

// The ep suffix typed with the move is accepted but not written back; all three writers show the
// move as an ordinary pawn capture.
TEST(MoveWriters, EnPassantIsWrittenAsACapture) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  ASSERT_EQ(testing::PlayLine(game, "e4 a6 e5 d5 exd6ep"), "");
  EXPECT_EQ(game.WriteSan(5).str(), "exd6");
  EXPECT_EQ(game.WriteLongMove(5).str(), "e5xd6");
  EXPECT_EQ(game.WriteIccfMove(5).str(), "5546");
}

}  // namespace
}  // namespace zenthor
