/*
 * Tests the game text matcher: Contains finds a pattern with ASCII letter case ignored and every
 * other byte exact, and Satisfies checks a parsed find expression, marking each keyword it finds.
 */
#include "search/game_text_matcher.h"

#include <gtest/gtest.h>

#include <string>

namespace zenthor {
namespace {

TEST(GameTextMatcherTest, ContainsIgnoresLetterCaseOnly) {
  GameTextMatcher matcher;
  const std::string text = "[White \"Duzezovu, A.\"]\r1.e4 e5 {é} 1-0";
  EXPECT_TRUE(matcher.Contains(text, "DUZEZOVU, A."));
  EXPECT_TRUE(matcher.Contains(text, "1.E4 E5"));
  EXPECT_TRUE(matcher.Contains(text, "{é}"));
  EXPECT_TRUE(matcher.Contains(text, "\r1."));
  // É and é differ in a byte that is not an ASCII letter, so they do not match.
  EXPECT_FALSE(matcher.Contains(text, "{É}"));
  EXPECT_FALSE(matcher.Contains(text, ""));
  // The text has a quote before the name, not a blank.
  EXPECT_FALSE(matcher.Contains(text, " DUZEZOVU"));
  // A longer text after a short one, and the short one again.
  const std::string longText = std::string(6000, 'a') + "zz";
  // The matcher is reused: a 6002-byte text, then a two-byte one, must give independent answers.
  EXPECT_TRUE(matcher.Contains(longText, "AZZ"));
  EXPECT_FALSE(matcher.Contains("ab", "AZZ"));
  EXPECT_TRUE(matcher.Contains("ab", "AB"));
}

TEST(GameTextMatcherTest, SatisfiesSetsEveryFoundFlag) {
  GameTextMatcher matcher;
  FindExpression expression;
  // Three keywords: the White tag with the name, then 1-0 and 0-1 as alternatives.
  ASSERT_TRUE(ParseFindExpression("<WHITE \"SMITH> <<1-0>,<0-1>>", expression));
  EXPECT_TRUE(matcher.Satisfies("[White \"Smith\"]\r1.e4 1-0", expression));
  EXPECT_TRUE(expression.keywords[0].found);
  EXPECT_TRUE(expression.keywords[1].found);
  EXPECT_FALSE(expression.keywords[2].found);
  EXPECT_FALSE(matcher.Satisfies("[White \"Smith\"]\r1.e4 1/2-1/2", expression));
  // 0-1 is found, but Smith plays Black, so the first keyword fails.
  EXPECT_FALSE(matcher.Satisfies("[Black \"Smith\"]\r1.e4 0-1", expression));
}

}  // namespace
}  // namespace zenthor
