// The position search's matcher replays each game once and keeps what every
// pass needs; these tests hold it against the plain way of the search, which
// replays game i to n half-moves for every pass n and compares the boards.
#include "search/position_matcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/replay_services.h"
#include "tests/interpreter/famous_games.h"
#include "tests/interpreter/game_entries.h"

namespace zenthor {
namespace {

using testing::MakeEntry;

// What the search learns of game i at pass n, the plain way: game i replayed
// to n half-moves with a work buffer, the line replayed to exactly n.
GameAtHalfMove PlainExamine(ChessGame& game, const GameIndex& games, const GameEntry& line, int i, int n,
                            std::string& message) {
  std::vector<char> buffer;
  const ReplayPosition replayed = BoardAfter(game, games.Game(i), n, &buffer);
  GameAtHalfMove result;
  if (!replayed.ok) {
    message = replayed.message;
    result.skipped = true;
    result.message = message;
    return result;
  }
  const ReplayPosition lineAt = BoardAtHalfMove(game, line, n);
  if (!lineAt.ok) return result;
  bool equal = replayed.count == n;
  for (int s = 0; s < 64 && equal; ++s) {
    equal = replayed.board[s].piece == lineAt.board[s].piece && replayed.board[s].colour == lineAt.board[s].colour;
  }
  result.matches = equal;
  return result;
}

const char* const kLine = "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6";
const char* const kEnPassantLine = "1.e4 d5 2.e5 f5 3.exf6 gxf6";

// Transpositions, games shorter than the line, moves that cannot be played
// before and after the searched half-move, text to clean, sloppy spellings,
// en-passant squares.
GameIndex Collection() {
  const char* const moves[] = {
      "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.O-O Be7",
      "1.Nf3 Nc6 2.e4 e5 3.Bb5 a6 4.Ba4 Nf6 5.d3",
      "1.e4 e5 2.Nf3",
      "1.e4 e5 2.Nf3 Nc6 3.Bb6 a6 4.Ba4 Nf6",
      "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.Kxe8",
      "1.Ke2 e5 2.Nf3",
      "1.e4 {best by test} e5 (1...c5 2.Nf3 d6) 2.Nf3 Nc6 3.Bb5 $1 a6\r4.Ba4 Nf6 5.c3",
      "1.e2e4 e7e5 2.g1f3 b8c6 3.f1b5 a7a6 4.b5a4 g8f6",
      "1.e4 Nc6 2.Nf3 e5 3.Bb5 a6 4.Ba4 Nf6",
      "1.Nf3 Nf6 2.Ng1 Ng8 3.e4 e5 4.Nf3 Nc6 5.Bb5 a6",
      "1.e4 d5 2.e5 f5 3.exf6 gxf6 4.d4",
      "1.e4 f5 2.e5 d5 3.Nf3",
      "1.e4 d5 2.e5 f5 3.Nf3 g6",
      "1.d4 d5 2.c4 e6 3.Nc3 Nf6 4.Bg5 Be7 5.e3 O-O 6.Nf3 h6",
      "",
      "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.O-O Be7 6.Re1 b5 7.Bb3 d6 8.c3 O-O 9.h3 Nb8 10.d4 Nbd7",
  };
  GameIndex games;
  for (const char* m : moves) games.Add(MakeEntry(m));
  for (const testing::FamousGame& famous : testing::FamousGames()) {
    games.Add(MakeEntry(famous.strict));
    games.Add(MakeEntry(famous.sloppy));
  }
  return games;
}

// Every game at every pass of the stepping search, in the search's order.
void ExpectSameAsPlain(const GameIndex& games, const GameEntry& line, int length) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  PositionMatcher matcher(game, games, line, length);
  std::string plainMessage;
  int matches = 0;
  for (int n = length; n >= 0; --n) {
    for (int i = 1; i <= games.Count(); ++i) {
      const GameAtHalfMove fast = matcher.Examine(i, n);
      const GameAtHalfMove plain = PlainExamine(game, games, line, i, n, plainMessage);
      ASSERT_EQ(fast.skipped, plain.skipped) << "game " << i << " at " << n;
      ASSERT_EQ(fast.matches, plain.matches) << "game " << i << " at " << n;
      ASSERT_EQ(fast.message, plain.message) << "game " << i << " at " << n;
      matches += fast.matches ? 1 : 0;
    }
  }
  EXPECT_GT(matches, 0);

  // A search of one pass compares only the last position.
  PositionMatcher onePass(game, games, line, length, false);
  for (int i = 1; i <= games.Count(); ++i) {
    for (const int n : {length, length - 1}) {
      const GameAtHalfMove fast = onePass.Examine(i, n);
      const GameAtHalfMove plain = PlainExamine(game, games, line, i, n, plainMessage);
      ASSERT_EQ(fast.skipped, plain.skipped) << "game " << i << " at " << n << ", one pass";
      ASSERT_EQ(fast.matches, plain.matches) << "game " << i << " at " << n << ", one pass";
      ASSERT_EQ(fast.message, plain.message) << "game " << i << " at " << n << ", one pass";
    }
  }
}

TEST(PositionMatcherTest, SameAsReplayingEveryGameForEveryPass) {
  const GameIndex games = Collection();
  ExpectSameAsPlain(games, MakeEntry(kLine), 8);
  ExpectSameAsPlain(games, MakeEntry(kEnPassantLine), 6);
  // A line longer than most games, and lines that are whole games.
  ExpectSameAsPlain(games, games.Game(16), 20);
  for (const testing::FamousGame& famous : testing::FamousGames()) {
    ExpectSameAsPlain(games, MakeEntry(famous.sloppy), famous.halfMoves);
  }
}

TEST(PositionMatcherTest, ExpectedMatchesOfTheLine) {
  const GameIndex games = Collection();
  ErrorReporter reporter;
  ChessGame game(reporter);
  PositionMatcher matcher(game, games, MakeEntry(kLine), 8);
  auto matchesAt = [&](int n) {
    std::vector<int> found;
    for (int i = 1; i <= 16; ++i) {
      if (matcher.Examine(i, n).matches) found.push_back(i);
    }
    return found;
  };
  // The line itself, transpositions, a bad move after the position, comments
  // and variations, coordinates; not the game that reaches it two moves late.
  EXPECT_EQ(matchesAt(8), (std::vector<int>{1, 2, 5, 7, 8, 9, 16}));
  EXPECT_EQ(matchesAt(3), (std::vector<int>{1, 3, 4, 5, 7, 8, 16}));
  const GameAtHalfMove skipped = matcher.Examine(4, 5);
  EXPECT_TRUE(skipped.skipped);
  EXPECT_EQ(skipped.message, "Bad move: (3.Bb6)");
  EXPECT_FALSE(matcher.Examine(4, 4).skipped);
  EXPECT_TRUE(matcher.Examine(6, 1).skipped);
}

TEST(PositionMatcherTest, EnPassantSquaresDoNotMatter) {
  const GameIndex games = Collection();
  ErrorReporter reporter;
  ChessGame game(reporter);
  PositionMatcher matcher(game, games, MakeEntry(kEnPassantLine), 6);
  // After 2...f5 the line can take en passant on f6; game 12 reached the same
  // pieces with 2...d5 (en passant on d6), game 13 like the line.
  EXPECT_TRUE(matcher.Examine(11, 4).matches);
  EXPECT_TRUE(matcher.Examine(12, 4).matches);
  EXPECT_TRUE(matcher.Examine(13, 4).matches);
  EXPECT_TRUE(matcher.Examine(11, 6).matches);
  EXPECT_FALSE(matcher.Examine(13, 6).matches);
}

TEST(PositionMatcherTest, HashSeparatesPiecesColoursAndSquares) {
  Board start{};
  start[SquareIndex(1, 5)] = {kKing, kWhite, 0};
  start[SquareIndex(8, 5)] = {kKing, kBlack, 0};
  Board moved = start;
  std::swap(moved[SquareIndex(1, 5)], moved[SquareIndex(1, 4)]);
  Board recoloured = start;
  recoloured[SquareIndex(1, 5)].colour = kBlack;
  Board otherPiece = start;
  otherPiece[SquareIndex(1, 5)].piece = kQueen;
  EXPECT_EQ(PositionHash(start), PositionHash(Board(start)));
  EXPECT_NE(PositionHash(start), PositionHash(moved));
  EXPECT_NE(PositionHash(start), PositionHash(recoloured));
  EXPECT_NE(PositionHash(start), PositionHash(otherPiece));
}

}  // namespace
}  // namespace zenthor
