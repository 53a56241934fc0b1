// Whole games replayed through both ways in, strict and sloppy, checked
// against positions written down by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interpreter/replay_services.h"
#include "interpreter/tokenizer.h"
#include "tests/interpreter/famous_games.h"
#include "tests/interpreter/game_entries.h"
#include "tests/rules/test_board.h"

namespace zenthor {
namespace {

using testing::FamousGame;
using testing::PlacementOf;

// The board is exported with the flag true here, but false where two models are compared. Only the
// piece placement is kept, so side to move and castling rights never take part in a checkpoint
// comparison.
std::string PlacementNow(const ChessGame& game) {
  Board board;
  game.ExportBoard(board, true);
  return PlacementOf(board);
}

// Reads half-moves 1 through halfMovesPlayed back as the model writes them. This lets the strict
// and the sloppy texts be compared by what was stored, not by how they were spelled.
std::vector<std::string> WrittenMoves(const ChessGame& game) {
  std::vector<std::string> moves;
  for (int n = 1; n <= game.halfMovesPlayed(); ++n) moves.push_back(game.WriteSan(n).str());
  return moves;
}

// The display's way: tokens applied one by one, positions checked as they pass.
std::vector<std::string> ReplayTokens(ChessGame& game, const FamousGame& famous, const char* moveText) {
  // The table is filled with at most MaxHalfMoves tokens, and the count check that follows catches
  // a tokenizer that splits or merges moves.
  auto table = std::make_unique<TokenTable>();
  TokenizeMoveText(*table, testing::MakeEntry(moveText), MaxHalfMoves);
  EXPECT_EQ(table->count, famous.halfMoves);
  // The same game object replays the strict text and then the sloppy one, so it must start again
  // from the initial position each time.
  game.ResetGame();
  for (int i = 1; i <= table->count; ++i) {
    EXPECT_TRUE(ApplyToken(game, *table, i)) << famous.name << ": token " << i << " '" << table->Token(i).view() << "'";
    // If a token was refused and the count did not advance, the function returns empty at once.
    // The size assertion in the test then fails, instead of a cascade of checkpoint mismatches.
    if (game.halfMovesPlayed() != i) return {};
    for (const auto& checkpoint : famous.checkpoints) {
      if (checkpoint.halfMove == i) {
        EXPECT_EQ(PlacementNow(game), checkpoint.placement) << famous.name << " after " << i;
      }
    }
  }
  return WrittenMoves(game);
}

// The replay requests' way: counts and positions at the checkpoints.
void CheckReplayServices(ChessGame& game, const FamousGame& famous, const char* moveText) {
  const GameEntry entry = testing::MakeEntry(moveText);
  // The replay services are given only the entry, and they replay it themselves on the game passed
  // in. So the state left behind by ReplayTokens has no bearing on their results.
  const HalfMoveCount count = CountHalfMoves(game, entry);
  ASSERT_TRUE(count.ok) << famous.name << ": " << count.message;
  EXPECT_EQ(count.count, famous.halfMoves) << famous.name;
  for (const auto& checkpoint : famous.checkpoints) {
    // Each checkpoint is requested separately by its half-move number, unlike ReplayTokens, which
    // sees the positions as it passes them.
    const ReplayPosition position = BoardAtHalfMove(game, entry, checkpoint.halfMove);
    ASSERT_TRUE(position.ok) << famous.name << ": " << position.message;
    EXPECT_EQ(PlacementOf(position.board), checkpoint.placement) << famous.name << " after " << checkpoint.halfMove;
  }
}

class FamousGames : public ::testing::TestWithParam<FamousGame> {};

// The two token replays come first, and the service checks run after them on the same game.
TEST_P(FamousGames, StrictAndSloppyReachTheSamePositionsAndMoves) {
  const FamousGame& famous = GetParam();
  ErrorReporter reporter;
  ChessGame game(reporter);
  const std::vector<std::string> strict = ReplayTokens(game, famous, famous.strict);
  const std::vector<std::string> sloppy = ReplayTokens(game, famous, famous.sloppy);
  ASSERT_EQ(strict.size(), static_cast<std::size_t>(famous.halfMoves));
  // Equal lists show that forms such as "4 de" and "12 ooo" were stored exactly as "dxe5" and the
  // strict castling.
  EXPECT_EQ(sloppy, strict) << "the sloppy spellings are stored as the strict moves";
  CheckReplayServices(game, famous, famous.strict);
  CheckReplayServices(game, famous, famous.sloppy);
}

INSTANTIATE_TEST_SUITE_P(Games, FamousGames, ::testing::ValuesIn(testing::FamousGames()));

// The model looks for checks only on the lines a move changes while the
// position comes from its own moves; a position put on the board directly
// makes it test every line. Both must agree on every move of every game.
TEST(FamousGames, ChecksFoundOnChangedLinesAgreeWithFullTests) {
  // Both models share one reporter. fast only ever sees its own moves, while full is handed its
  // position directly before every move.
  ErrorReporter reporter;
  ChessGame fast(reporter);
  ChessGame full(reporter);
  for (const FamousGame& famous : testing::FamousGames()) {
    for (const char* moveText : {famous.strict, famous.sloppy}) {
      auto table = std::make_unique<TokenTable>();
      TokenizeMoveText(*table, testing::MakeEntry(moveText), MaxHalfMoves);
      fast.ResetGame();
      full.ResetGame();
      for (int i = 1; i <= table->count; ++i) {
        // Exporting full's board and setting it back before each move makes every position count
        // as set directly, so full tests every line for checks.
        Board board;
        full.ExportBoard(board, false);
        full.SetBoard(board);
        ASSERT_TRUE(ApplyToken(fast, *table, i)) << famous.name << " " << i;
        ASSERT_TRUE(ApplyToken(full, *table, i)) << famous.name << " " << i;
        // The written moves carry the check and mate signs, so comparing them compares what each
        // model found.
        EXPECT_EQ(fast.WriteSan(i).str(), full.WriteSan(i).str()) << famous.name << " " << i;
      }
      Board a;
      Board b;
      fast.ExportBoard(a, false);
      full.ExportBoard(b, false);
      // After the last move the two whole boards must also match, not only the moves that led
      // there.
      EXPECT_EQ(a, b) << famous.name;
    }
  }
}

TEST(FamousGames, MateIsStoredWithTwoPlusSigns) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  const FamousGame& opera = testing::FamousGames()[0];
  // CountHalfMoves leaves the game holding the moves it replayed, and the WriteSan calls below
  // read them.
  ASSERT_EQ(CountHalfMoves(game, testing::MakeEntry(opera.sloppy)).count, 33);
  EXPECT_EQ(game.WriteSan(33).str(), "Rd8++");
  // Half-move 23 is White's twelfth move, typed "ooo" in the sloppy text and stored with zeros.
  // Half-move 21 is 11.Bb5, typed without its check sign.
  EXPECT_EQ(game.WriteSan(23).str(), "0-0-0");
  EXPECT_EQ(game.WriteSan(21).str(), "Bxb5+");
}

TEST(FamousGames, CommentsVariationsAndGlyphsAreSkipped) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  const char* annotated =
      "1.e4 e5 2.f4 {The King's Gambit} exf4 3.Bc4 Qh4+ 4.Kf1 b5 $6 5.Bxb5 Nf6 (5...Qf6 6.Nc3) 6.Nf3 Qh6\r"
      "7.d3 Nh5 8.Nh4 Qg5 9.Nf5 c6 10.g4 Nf6 11.Rg1! cxb5 12.h4 Qg6 13.h5 Qg5 14.Qf3 Ng8 15.Bxf4 Qf6 "
      "16.Nc3 Bc5 17.Nd5 Qxb2 18.Bd6!! {Anderssen gives up both rooks} 18...Bxg1 (18...Qxa1+ 19.Ke2 Bxg1) "
      "19.e5 Qxa1+ 20.Ke2 Na6 21.Nxg7+ Kd8 22.Qf6+ Nxf6 23.Be7# $1";
  // The text mixes braces, parentheses holding their own move numbers ("18...Qxa1+"), NAG glyphs
  // such as "$6", and "!"/"!!" suffixes. The limit MaxHalfMoves lets the whole game play.
  const ReplayPosition end = BoardAfter(game, testing::MakeEntry(annotated), MaxHalfMoves);
  ASSERT_TRUE(end.ok) << end.message;
  EXPECT_EQ(end.count, 45);
  // This is the same final placement as the immortal game's half-move 45 checkpoint, so nothing in
  // the annotations was taken as a move.
  EXPECT_EQ(PlacementOf(end.board), "r1bk3r/p2pBpNp/n4n2/1p1NP2P/6P1/3P4/P1P1K3/q5b1");
}

}  // namespace
}  // namespace zenthor
