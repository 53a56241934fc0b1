#include "base/text_width.h"

#include <gtest/gtest.h>

namespace zenthor {
namespace {

TEST(TextWidthTest, CharactersForUtf8AndBytesForOtherText) {
  const struct {
    std::string text;
    bool valid;
    std::size_t width;
  } cases[] = {
      {"", true, 0},
      {"Nepomniachtchi", true, 14},
      {"M\xC3\xBCller", true, 6},                       // "Müller"
      {"Dziubi\xC5\x84ski", true, 10},                  // "Dziubiński"
      {"\xE6\x97\xA5\xF0\x9F\x98\x80", true, 2},        // a three- and a four-byte character
      {"M\xFCller", false, 6},                          // Latin-1: bytes
      {"M\xC3", false, 2},                              // a sequence cut short
      {"\xC0\xAF", false, 2},                           // an overlong form
      {"\xED\xA0\x80", false, 3},                       // a surrogate
      {"\xF4\x90\x80\x80", false, 4},                   // beyond U+10FFFF
      {"\xC3\xA9\xFF", false, 3},                       // valid at first, not as a whole
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
    EXPECT_EQ(TextWidth(c.text), c.width) << c.text;
  }
}

TEST(TextWidthTest, CutsAndFillsWithoutSplittingACharacter) {
  EXPECT_EQ(CutToWidth("M\xC3\xBCller", 2), "M\xC3\xBC");
  EXPECT_EQ(CutToWidth("M\xFCller", 2), "M\xFC");  // 8-bit text as bytes
  EXPECT_EQ(FitToWidth("M\xC3\xBCller", 8), "M\xC3\xBCller  ");
  EXPECT_EQ(FitToWidth("Dziubi\xC5\x84ski, Jan", 6, 8), "Dziubi  ");
  EXPECT_EQ(FitToWidth("Dziubi\xC5\x84ski, Jan", 7, 8), "Dziubi\xC5\x84 ");
  EXPECT_EQ(FitToWidth("M\xFCller", 3, 5), "M\xFCl  ");
  // An 8-bit text whose start happens to read as UTF-8 is still all bytes.
  EXPECT_EQ(FitToWidth("\xC3\xA9t\xE9", 2, 4), "\xC3\xA9  ");
}

TEST(TextWidthTest, ByteCutsMoveBackOnlyOutOfAUtf8Character) {
  EXPECT_EQ(CutBytesAtCharacter("abc", 5), "abc");
  EXPECT_EQ(CutBytesAtCharacter("ab\xC3\xBCx", 3), "ab");          // inside "ü": back to its start
  EXPECT_EQ(CutBytesAtCharacter("ab\xC3\xBCx", 4), "ab\xC3\xBC");
  EXPECT_EQ(CutBytesAtCharacter("a\xF0\x9F\x98\x80", 3), "a");
  EXPECT_EQ(CutBytesAtCharacter("\xFC\xC3\xBCx", 2), "\xFC\xC3");  // 8-bit before it: bytes
  EXPECT_EQ(CutBytesAtCharacter("ab\xE9\xA0x", 3), "ab\xE9");       // no UTF-8 character split
}

}  // namespace
}  // namespace zenthor
