// Splitting stored move text into tokens, and the names of half-moves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "interpreter/tokenizer.h"
#include "tests/interpreter/game_entries.h"

namespace zenthor {
namespace {

std::vector<std::string> Tokens(const GameEntry& entry, int limit = MaxHalfMoves) {
  auto table = std::make_unique<TokenTable>();
  TokenizeMoveText(*table, entry, limit);
  std::vector<std::string> out;
  for (int i = 1; i <= table->count; ++i) out.emplace_back(table->Token(i).view());
  return out;
}

using List = std::vector<std::string>;

struct TokenCase {
  const char* moveText;
  List tokens;
};

class TokenTableCases : public ::testing::TestWithParam<TokenCase> {};

TEST_P(TokenTableCases, Splits) {
  const TokenCase& c = GetParam();
  EXPECT_EQ(Tokens(testing::MakeEntry(c.moveText)), c.tokens) << c.moveText;
}

INSTANTIATE_TEST_SUITE_P(
    MoveTexts, TokenTableCases,
    ::testing::Values(TokenCase{"1.e4 e5 2.Nf3 Nc6", {"e4", "e5", "Nf3", "Nc6"}},
                      TokenCase{"1.e4 e5 2.Nf3 Nc6 3.Bb5", {"e4", "e5", "Nf3", "Nc6", "Bb5"}},
                      // A move number ending a line joins the move on the next line.
                      TokenCase{"1.e4 e5 2.\rNf3 Nc6", {"e4", "e5", "Nf3", "Nc6"}},
                      TokenCase{"1.e4 e5\r2.Nf3 Nc6\r3.Bb5", {"e4", "e5", "Nf3", "Nc6", "Bb5"}},
                      TokenCase{"1.e4 e5 2.Nf3\rNc6", {"e4", "e5", "Nf3", "Nc6"}},
                      // Move numbers without periods.
                      TokenCase{"1 e4 e5 2 Nf3 Nc6", {"e4", "e5", "Nf3", "Nc6"}},
                      // Tokens are kept whole up to 8 characters and cut after.
                      TokenCase{"1.Nbxd2+!? exd8=Q+!?", {"Nbxd2+!?", "exd8=Q+!"}},
                      TokenCase{"1.O-O-O 0-0 2.00 o-o", {"O-O-O", "0-0", "00", "o-o"}},
                      TokenCase{"1.e4", {"e4"}}, TokenCase{"", {}},
                      // Runs of blanks (never in stored text) count as one blank.
                      TokenCase{"1.e4  e5   2.Nf3 Nc6", {"e4", "e5", "Nf3", "Nc6"}},
                      TokenCase{"1.e4 e5  2.Nf3", {"e4", "e5", "Nf3"}},
                      // A blank before the first move number starts a token, as in
                      // '1 e4 e5' read from its blank on.
                      TokenCase{" e4 e5 2 Nf3", {"e4", "e5", "Nf3"}}));

TEST(Tokenizer, StopsAtTheLimit) {
  std::string text;
  for (int move = 1; move <= 225; ++move) text += std::to_string(move) + ".Nf3 Nf6 ";
  text.pop_back();  // 450 half-moves
  const GameEntry entry = testing::MakeEntry(text);
  EXPECT_EQ(Tokens(entry).size(), 400u);
  EXPECT_EQ(Tokens(entry, 401).size(), 400u);
  EXPECT_EQ(Tokens(entry, 7).size(), 7u);
}

TEST(Tokenizer, ReadsOnlyTheMoveText) {
  // The result after the move text and the headers before it are not tokens.
  GameEntry entry = testing::MakeEntry("1.d4 d5 2.c4", "1/2-1/2");
  EXPECT_EQ(Tokens(entry), (List{"d4", "d5", "c4"}));
  entry.moveLength = 7;  // "1.d4 d5"
  EXPECT_EQ(Tokens(entry), (List{"d4", "d5"}));
}

TEST(Tokenizer, AppliedTokensPlayTheGame) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  auto table = std::make_unique<TokenTable>();
  TokenizeMoveText(*table, testing::MakeEntry("1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Ba4 Nf6 5.o-o Be7"), MaxHalfMoves);
  ASSERT_EQ(table->count, 10);
  for (int i = 1; i <= table->count; ++i) ASSERT_TRUE(ApplyToken(game, *table, i)) << i;
  EXPECT_EQ(game.halfMovesPlayed(), 10);
  EXPECT_EQ(game.WriteSan(9).str(), "0-0");
}

TEST(MoveLabels, NumberAndSide) {
  EXPECT_EQ(MoveNumberOf(1).number, 1);
  EXPECT_EQ(MoveNumberOf(1).side, kWhite);
  EXPECT_EQ(MoveNumberOf(24).number, 12);
  EXPECT_EQ(MoveNumberOf(24).side, kBlack);
  EXPECT_EQ(MoveNumberOf(399).number, 200);
  EXPECT_EQ(FormatMoveLabel(23, "Nf3"), "12.Nf3");
  EXPECT_EQ(FormatMoveLabel(24, "Nf6"), "12...Nf6");
  EXPECT_EQ(FormatMoveLabel(1, "exd8=Q+!?"), "1.exd8=Q+!");
}

}  // namespace
}  // namespace zenthor
