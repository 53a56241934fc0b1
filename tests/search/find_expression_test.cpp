#include "search/find_expression.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenthor {
namespace {

struct ParseCase {
  std::string line;
  const char* expression;
  std::vector<std::string> keywords;
  std::vector<int> depths;
};

TEST(FindExpressionTest, ParsesKeywordsIntoPlaceholders) {
  const std::string longKeyword(70, 'K');
  const ParseCase cases[] = {
      {"<BLACK \"DUZEZOVU> <<WHITE \"ZOVORO>,<WHITE \"SHORT>>", "<01>&<<02>,<03>>",
       {"BLACK \"DUZEZOVU", "WHITE \"ZOVORO", "WHITE \"SHORT"}, {1, 2, 2}},
      {"<A&B>", "<01>", {"A B"}, {1}},
      {"<A> <B>", "<01>&<02>", {"A", "B"}, {1, 1}},
      {"<A><B>", "<01>&<02>", {"A", "B"}, {1, 1}},
      {"  <A>   <B>  ", "<01>&<02>", {"A", "B"}, {1, 1}},
      {"<A>&<B>", "<01>&<02>", {"A", "B"}, {1, 1}},
      {"<A>,<B>", "<01>,<02>", {"A", "B"}, {1, 1}},
      {"<A> , <B>", "<01>,<02>", {"A", "B"}, {1, 1}},
      {"<A>,<B><C>", "<01>,<02>&<03>", {"A", "B", "C"}, {1, 1, 1}},
      {"< <A> >", "<<01>>", {"A"}, {2}},
      {"<<<A>>>,<B>", "<<<01>>>,<02>", {"A", "B"}, {3, 1}},
      // Keywords of digits, blanks or commas are replaced where they stand.
      {"<1>&<01>", "<01>&<02>", {"1", "01"}, {1, 1}},
      {"<A>,<1>", "<01>,<02>", {"A", "1"}, {1, 1}},
      {"<A> ,< >", "<01>,<02>", {"A", " "}, {1, 1}},
      {"<,>", "<01>", {","}, {1}},
      // A long keyword is matched on its first 63 characters.
      {"<" + longKeyword + ">", "<01>", {longKeyword.substr(0, 63)}, {1}},
  };
  for (const ParseCase& c : cases) {
    FindExpression parsed;
    ASSERT_TRUE(ParseFindExpression(c.line, parsed)) << c.line;
    EXPECT_EQ(parsed.expression, c.expression) << c.line;
    ASSERT_EQ(parsed.count, static_cast<int>(c.keywords.size())) << c.line;
    for (std::size_t k = 0; k < c.keywords.size(); ++k) {
      EXPECT_EQ(parsed.keywords[k].text, c.keywords[k]) << c.line;
      EXPECT_EQ(parsed.keywords[k].depth, c.depths[k]) << c.line;
    }
  }
}

TEST(FindExpressionTest, RefusesWhatCannotReduceToOneLetter) {
  std::string seventeen;
  for (int k = 0; k < 17; ++k) seventeen += "<K" + std::to_string(k) + ">";
  const std::string lines[] = {
      "<>", "<<>>", "<A>,<>", "<A>,,<B>", "<A>,", ",<A>", "A<B>", "<A", "<A>>", "<<A>",
      "<A><", "<A>><", "<A>><<B>", "<A<B>>", "<<A>B>", "<A>B", "<A>,>", "<<A>,>", "", "   ", seventeen,
  };
  for (const std::string& line : lines) {
    FindExpression parsed;
    EXPECT_FALSE(ParseFindExpression(line, parsed)) << line;
  }
  std::string sixteen;
  for (int k = 0; k < 16; ++k) sixteen += "<K" + std::to_string(k) + ">";
  FindExpression parsed;
  EXPECT_TRUE(ParseFindExpression(sixteen, parsed));
  EXPECT_EQ(parsed.count, 16);
}

// The value of line for every combination of found flags, as a string of
// "T"/"F" with the first keyword's flag in the lowest bit.
std::string TruthTable(const std::string& line) {
  FindExpression parsed;
  if (!ParseFindExpression(line, parsed)) return "no parse";
  std::string table;
  for (int bits = 0; bits < (1 << parsed.count); ++bits) {
    for (int k = 0; k < parsed.count; ++k) parsed.keywords[static_cast<std::size_t>(k)].found = (bits >> k) & 1;
    table += EvaluateFindExpression(parsed) ? 'T' : 'F';
  }
  return table;
}

TEST(FindExpressionTest, AndBindsTighterThanOrAndBracketsGroup) {
  EXPECT_EQ(TruthTable("<A>"), "FT");
  EXPECT_EQ(TruthTable("<A><B>"), "FFFT");
  EXPECT_EQ(TruthTable("<A>,<B>"), "FTTT");
  // A or (B and C): bits are A, B, C from the lowest.
  EXPECT_EQ(TruthTable("<A>,<B><C>"), "FTFTFTTT");
  // (A or B) and C.
  EXPECT_EQ(TruthTable("<<A>,<B>><C>"), "FFFFFTTT");
  // A and (B or C): the example of the note.
  EXPECT_EQ(TruthTable("<BLACK \"DUZEZOVU> <<WHITE \"ZOVORO>,<WHITE \"SHORT>>"), "FFFTFTFT");
  // Deeper groups beside shallow ones: A or ((B) and C).
  EXPECT_EQ(TruthTable("<A>,<<B>><C>"), "FTFTFTTT");
  EXPECT_EQ(TruthTable("<<<A>>>,<B>"), "FTTT");
  // Keywords of digits keep their own flags.
  EXPECT_EQ(TruthTable("<1>,<01><X>"), "FTFTFTTT");
}

}  // namespace
}  // namespace zenthor
