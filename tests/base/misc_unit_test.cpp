/*
 * Checks the text and number helpers of MiscUnit.h with table-driven gtest cases that compare each
 * call's result and edited argument with literals. In-place std::string editors are checked
 * against their zero-terminated twins. The 255-character ceiling of the short editors is checked
 * against the Long variants, which grow past it. Malformed MatchMask masks are checked in death
 * tests.
 */
#include "base/MiscUnit.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace zenthor {
namespace {

// Both CollapseBlanks and CollapseBlanksZ run on each case and must give the same text; the Z form
// also returns the new length, 3 for "a b".
TEST(CollapseBlanksTest, TabsRunsAndEnds) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"\t  a\tb", "a b"},
      {"   ", ""},
      {"", ""},
      {"a  b   c ", "a b c"},
      {"\t\t", ""},
      {"x", "x"},
      {" lead", "lead"},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    CollapseBlanks(s);
    EXPECT_EQ(s, c.out) << '"' << c.in << '"';
    EXPECT_TRUE(IsCollapsed(s));
    std::vector<char> z(c.in, c.in + std::strlen(c.in) + 1);
    EXPECT_EQ(CollapseBlanksZ(z.data()), std::strlen(c.out));
    EXPECT_STREQ(z.data(), c.out);
  }
  EXPECT_FALSE(IsCollapsed("a\tb"));
  EXPECT_FALSE(IsCollapsed("a  b"));
  EXPECT_FALSE(IsCollapsed(" a"));
  EXPECT_FALSE(IsCollapsed("a "));
}

// CollapseBlankRuns keeps one blank at each end, unlike CollapseBlanks. The trims remove spaces
// only, so the tab after the leading blank survives TrimLeftBlanks.
TEST(CollapseBlanksTest, RunsTrimsAndCanonicalUpper) {
  std::string forty = "a" + std::string(40, ' ') + "b";
  CollapseBlankRuns(forty);
  EXPECT_EQ(forty, "a b");

  std::string ends = "   x  y   ";
  CollapseBlankRuns(ends);
  EXPECT_EQ(ends, " x y ");

  std::string tabs = " \ta ";
  TrimLeftBlanks(tabs);
  EXPECT_EQ(tabs, "\ta ");
  TrimRightBlanks(tabs);
  EXPECT_EQ(tabs, "\ta");

  std::string canon = "\t smith,  jo\u00e9  ";
  CanonicalUpper(canon);
  EXPECT_EQ(canon, "SMITH, JO\u00e9");  // only ASCII letters change
}

// Positions count from 1: "White" begins at index 1 of "[WhiteElo ...", which gives 2. A result of
// 0 means not found, also for an empty or longer pattern, while CharPosFrom gives -1, also for a
// start of 0 or one past the text.
TEST(SearchTest, PositionsAndComparisons) {
  EXPECT_EQ(PosNoCase("white", "[WhiteElo \"2805\"]"), 2u);
  EXPECT_EQ(PosNoCase("", "abc"), 0u);
  EXPECT_EQ(PosNoCase("abcd", "abc"), 0u);
  EXPECT_EQ(CompareNoCase("abc", "ABC"), 0);
  EXPECT_EQ(CompareNoCase("abc", "abd"), -1);
  EXPECT_EQ(CompareNoCase("abcd", "ABC"), 1);
  EXPECT_TRUE(StartsWith("[Ev", "[Event \"x\"]"));
  EXPECT_FALSE(StartsWith("", "abc"));
  EXPECT_FALSE(StartsWith("abcd", "abc"));
  EXPECT_EQ(CountChar('-', "a-b-c"), 2u);
  EXPECT_EQ(NthCharPos('-', "a-b-c", 2), 4u);
  EXPECT_EQ(NthCharPos('-', "a-b-c", 3), 0u);
  EXPECT_EQ(CharPosFrom('-', 3, "a-b-c"), 4);
  EXPECT_EQ(CharPosFrom('-', 0, "a-b-c"), -1);
  EXPECT_EQ(CharPosFrom('-', 6, "a-b-c"), -1);
  EXPECT_EQ(CharPosFrom('x', 1, "a-b-c"), -1);
  EXPECT_EQ(LastCharPos('-', "a-b-c"), 4u);
  EXPECT_EQ(LastCharPos('x', "a-b-c"), 0u);
  EXPECT_TRUE(IsAllDigits("0123456789"));
  EXPECT_FALSE(IsAllDigits(""));
  EXPECT_FALSE(IsAllDigits(" 5"));
  EXPECT_FALSE(IsAllDigits("5a"));
}

// Words split on blanks and tabs and count from 1, so the hyphen is word 2 and "Jones" word 3; n
// of 0 gives an empty string.
TEST(WordsTest, NthWordAndWordCount) {
  EXPECT_EQ(NthWord("Smith - Jones", 3), "Jones");
  EXPECT_EQ(NthWord("Smith - Jones", 4), "");
  EXPECT_EQ(NthWord("  e   my\tgames ", 2), "my");
  EXPECT_EQ(NthWord("abc", 0), "");
  EXPECT_EQ(WordCount("  e   my\tgames "), 3);
  EXPECT_EQ(WordCount("   "), 0);
}

// Fields count from 1. Double quotes are dropped and shield a separator inside them, and limit
// caps the field, so field 2 with limit 2 is "b," of "b,c".
TEST(WordsTest, GetWordPFieldsAndQuotes) {
  const char* text = "a,\"b,c\",d";
  const struct {
    int n;
    int limit;
    const char* out;
  } cases[] = {
      {1, 20, "a"}, {2, 20, "b,c"}, {3, 20, "d"}, {4, 20, ""}, {0, 20, ""}, {2, 2, "b,"},
  };
  for (const auto& c : cases) {
    char out[32];
    EXPECT_STREQ(GetWordP(',', out, text, c.n, c.limit), c.out) << c.n;
  }
  char out[32];
  EXPECT_STREQ(GetWordP(',', out, "x,\"\",y", 2, 20), "");
  EXPECT_STREQ(GetWordP(',', out, "x,\"", 2, 20), "");       // a lone double quote
  EXPECT_STREQ(GetWordP(',', out, "x,\",y", 2, 20), ",");    // unclosed quote runs to the end
  EXPECT_STREQ(GetWordP(' ', out, "e4 e5 Nf3", 3, 8), "Nf3");

  // CopyRangeZ copies an inclusive 0-based index range: 1 to 3 of "abcdef" is "bcd". An end before
  // the start gives an empty string, and an end past the text stops at its last character.
  std::string s;
  CopyRangeZ(s, "abcdef", 1, 3);
  EXPECT_EQ(s, "bcd");
  CopyRangeZ(s, "abcdef", 3, 1);
  EXPECT_EQ(s, "");
  CopyRangeZ(s, "abc", 1, 40);
  EXPECT_EQ(s, "bc");
}

// Leading blanks and one sign are accepted; trailing blanks or letters, a bare sign and anything
// outside 32-bit range give 0. The minimum is written -2147483647 - 1 because 2147483648 alone
// does not fit an int.
TEST(NumbersTest, ValOrZero) {
  const struct {
    const char* in;
    std::int32_t value;
  } cases[] = {
      {"12", 12}, {"12a", 0}, {"", 0}, {"99999", 99999}, {"  7", 7}, {"7 ", 0},
      {"-5", -5}, {"+5", 5}, {"-", 0}, {"2147483647", 2147483647}, {"2147483648", 0},
      {"-2147483648", -2147483647 - 1}, {"99999999999999999999", 0}, {"   ", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ValOrZero(c.in), c.value) << '"' << c.in << '"';
}

// The sign takes a place of the width, so -5 in 4 is "-005". A value too wide for the width fills
// it with asterisks.
TEST(NumbersTest, ZeroPadded) {
  const struct {
    std::int32_t n;
    int width;
    const char* out;
  } cases[] = {
      {7, 4, "0007"}, {12345, 4, "****"}, {0, 3, "000"}, {-5, 4, "-005"},
      {-123, 4, "-123"}, {-1234, 4, "****"}, {42, 1, "*"}, {5, 0, ""}, {2, 3, "002"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZeroPadded(c.n, c.width), c.out) << c.n << " in " << c.width;
}

// These editors stop a string at 255 characters: padding to 300 stops there, and appending 10
// characters to 250 keeps only 5.
TEST(EditingTest, LengthsAndAppending) {
  std::string s = "ab";
  SetLengthPad(s, 4);
  EXPECT_EQ(s, "ab  ");
  SetLengthFill(s, 6, '*');
  EXPECT_EQ(s, "ab  **");
  SetLengthPad(s, 1);
  EXPECT_EQ(s, "a");
  SetLengthPad(s, 300);
  EXPECT_EQ(s.size(), 255u);
  AppendChar(s, 'x');
  EXPECT_EQ(s.size(), 255u);
  std::string t(250, 'a');
  AppendText(t, "0123456789");
  EXPECT_EQ(t, std::string(250, 'a') + "01234");
}

TEST(EditingTest, ReplaceFirstLoopsAndFullString) {
  std::string s = "a    b  c";
  // The replacement comes first, then the searched text. The count of 4 is three passes for the
  // four-blank run and one for the two-blank run.
  EXPECT_EQ(ReplaceAll(" ", "  ", s), 4);  // each pass from the start: runs end as one blank
  EXPECT_EQ(s, "a b c");
  EXPECT_EQ(ReplaceAll(" ", "  ", s), 0);

  std::string chars = "x.y.z";
  EXPECT_TRUE(ReplaceFirst("-", ".", chars));
  EXPECT_EQ(chars, "x-y.z");
  EXPECT_FALSE(ReplaceFirst("q", "w", chars));

  // Putting "ab" for the final "a" would reach 256 characters with the replacement holding the
  // searched text. The call therefore returns false and leaves the error text in place of the
  // string.
  std::string full(254, 'b');
  full += 'a';
  EXPECT_FALSE(ReplaceFirst("ab", "a", full));
  EXPECT_EQ(full, "***programmer error***");

  std::string nearlyFull(254, 'b');
  nearlyFull.insert(0, "a");
  EXPECT_TRUE(ReplaceFirst("xyz", "a", nearlyFull));  // not a growing loop: cut at 255
  EXPECT_EQ(nearlyFull.size(), 255u);
  EXPECT_EQ(nearlyFull.substr(0, 4), "xyzb");

  // A growing replace-all on a full string ends at the programmer-error text.
  std::string growing(255, 'a');
  EXPECT_EQ(ReplaceAll("ab", "a", growing), 0);
  EXPECT_EQ(growing, "***programmer error***");
}

// The tags hold 336 characters; each of the two replacements adds one, and nothing is cut at 255.
TEST(EditingTest, LongTextReplacementsAreNotCut) {
  std::string tags = "[Event \"" + std::string(300, 'e') + "\"] [Site \"x\"] [Result \"1-0\"]";
  EXPECT_EQ(ReplaceAllLong("]\r\n[", "] [", tags), 2);
  EXPECT_EQ(tags.size(), 338u);
  EXPECT_EQ(tags.substr(tags.size() - 30), "\"]\r\n[Site \"x\"]\r\n[Result \"1-0\"]");

  std::string panel(260, 'x');
  panel += "   Smith  Jones";
  EXPECT_TRUE(ReplaceFirstLong("", "x", panel));
  EXPECT_EQ(panel.size(), 274u);
  EXPECT_EQ(ReplaceAllLong("*", "  ", panel), 2);  // "   " gives one pair and a blank
  EXPECT_EQ(panel.substr(259), "* Smith*Jones");
  EXPECT_FALSE(ReplaceFirstLong("y", "", panel));
}

// A null scratch suffices while the replacement is shorter, so the loop strips the blank after
// each period until a call finds none. Longer replacements go through scratch.
TEST(EditingTest, ReplaceFirstZShorterInPlaceLongerThroughScratch) {
  char text[64] = "1. e4 e5 2. Nf3";
  while (ReplaceFirstZ(".", ". ", text, nullptr)) {
  }
  EXPECT_STREQ(text, "1.e4 e5 2.Nf3");
  char scratch[64];
  EXPECT_TRUE(ReplaceFirstZ("0-0-0", "O-O-O", std::strcpy(text, "12.O-O-O Kb8"), scratch));
  EXPECT_STREQ(text, "12.0-0-0 Kb8");
  EXPECT_TRUE(ReplaceFirstZ("exd6ep", "ed", std::strcpy(text, "5.ed Nf6"), scratch));
  EXPECT_STREQ(text, "5.exd6ep Nf6");
  EXPECT_FALSE(ReplaceFirstZ("x", "", text, scratch));
}

// Positions count from 1, and "1993" is found although the pattern reads "1994". Matches do not
// overlap, so in "12345" a two-place mask takes 1 and 3, never 2.
TEST(MatchMaskTest, FindsNonOverlappingPlaces) {
  MaskPositions positions;
  EXPECT_TRUE(MatchMask("NNNN", "1994", "Open 1993 Rd 1994", positions));
  EXPECT_TRUE(positions.test(6));
  EXPECT_TRUE(positions.test(14));
  EXPECT_EQ(positions.count(), 2u);

  positions.reset();
  EXPECT_TRUE(MatchMask("NN", "00", "12345", positions));  // 1 and 3, not 2
  EXPECT_EQ(positions.count(), 2u);
  EXPECT_TRUE(positions.test(1));
  EXPECT_TRUE(positions.test(3));

  positions.reset();
  EXPECT_TRUE(MatchMask("AaEx", "Xx-x", "mKb-3 Qq-q", positions));
  EXPECT_TRUE(positions.test(2));
  EXPECT_TRUE(positions.test(7));

  positions.reset();
  EXPECT_FALSE(MatchMask("NNNN", "1994", "no year", positions));
  EXPECT_FALSE(MatchMask("NNNN", "1994", "12", positions));
  EXPECT_TRUE(positions.none());
}

// Each child reads standard input from /dev/null, so any read of input in it meets end of file at
// once. A mask shorter than the pattern, or one holding Z, must end the run with exit code 0.
TEST(MatchMaskDeathTest, MalformedMaskEndsTheRun) {
  MaskPositions positions;
  EXPECT_EXIT(
      {
        if (std::freopen("/dev/null", "r", stdin) == nullptr) std::abort();
        MatchMask("NNN", "1994", "1994", positions);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        if (std::freopen("/dev/null", "r", stdin) == nullptr) std::abort();
        MatchMask("NNNZ", "1994", "1994", positions);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zenthor
