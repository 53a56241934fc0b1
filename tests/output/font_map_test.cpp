/*
 * Tests reading a font translation map, where each line holds a code, a glyph byte from 129 to
 * 255, and a switch of 0 or 1. Three-letter codes name a piece, its colour and the square's shade,
 * and SquareGlyph uses them to draw a board square. One-letter codes let TranslateChar replace
 * piece letters in text. Reading warns on the console about bad lines, duplicate codes, codes
 * beyond 26, and missing square codes. LoadFontMap asks for the file name, trying ".map" and then
 * ".txt". ObtainFontMap keeps the loaded map in a FontMapSource and asks again only while no map
 * has loaded.
 */
#include "output/font_map.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/chess_types.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::TempFolder;

// In FullMapText the k-th code is given glyph 200 + k, so the tests below read a glyph back as 200
// plus its index here.
constexpr const char* kCodes[] = {"wPw", "wPb", "bPw", "bPb", "wNw", "wNb", "bNw", "bNb", "wBw",
                                  "wBb", "bBw", "bBb", "wRw", "wRb", "bRw", "bRb", "wQw", "wQb",
                                  "bQw", "bQb", "wKw", "wKb", "bKw", "bKb", "xXw", "xXb"};

// All 26 square codes, the k-th (from 0) drawn as byte 200 + k, and the piece
// letters K Q R B N as 161 to 165.
std::string FullMapText() {
  // The remark line must be skipped. The mix of "\r\n" and "\n" endings checks that the reader
  // accepts both.
  std::string text = "; a whole map\r\n";
  for (int k = 0; k < 26; ++k) text += std::string(kCodes[k]) + " " + std::to_string(200 + k) + " 1\r\n";
  text += "K 161 1\r\nQ 162 1\nR 163 1\nB 164 1\nN 165 1\n";
  return text;
}

struct Loaded {
  std::unique_ptr<FontMap> map;
  std::string console;
};

// The map file lives in a temporary folder only while this runs. The map is read and the console
// captured before the folder goes away.
Loaded ReadMapText(const std::string& text) {
  TempFolder folder;
  TempFolder::Write("Font.map", text);
  platform::TextFileReader file;
  EXPECT_TRUE(file.Open("Font.map"));
  ConsoleCapture console("");
  Loaded result;
  result.map = ReadFontMap(file);
  result.console = console.Output();
  return result;
}

// A square is dark when file + rank is even. So a1 (1+1=2) reads wRb, and h1 (8+1=9) reads wRw.
TEST(FontMapTest, FullMapDrawsEverySquareAndTranslatesPieceLetters) {
  const Loaded loaded = ReadMapText(FullMapText());
  EXPECT_EQ(loaded.console, "");
  const FontMap& map = *loaded.map;
  EXPECT_EQ(map.squareCodeCount(), 26u);
  // a1 is dark, h1 light, a8 light, h8 dark.
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kRook, kWhite, 1, 1)), 200 + 13);   // wRb
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kRook, kWhite, 8, 1)), 200 + 12);   // wRw
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kRook, kBlack, 1, 8)), 200 + 14);   // bRw
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kKing, kBlack, 5, 8)), 200 + 22);   // e8 light: bKw
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kQueen, kWhite, 4, 1)), 200 + 16);  // d1 light: wQw
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kKnight, kBlack, 7, 8)), 200 + 6);  // g8 light: bNw
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kPawn, kWhite, 5, 4)), 200 + 0);    // e4 light: wPw
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kBishop, kBlack, 3, 5)), 200 + 11); // c5 dark: bBb
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kNoPiece, kNoColour, 4, 4)), 200 + 25);  // d4: xXb
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, kNoPiece, kNoColour, 4, 5)), 200 + 24);  // d5: xXw
  // A pawn's en-passant marker square (colour set, no piece) and odd codes read as "X" pieces.
  EXPECT_EQ(SquareGlyph(map, kNoPiece, kWhite, 5, 3), '?');  // wXb is no code
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(map, 9, 7, 4, 4)), 200 + 25);

  // Only the five defined letters change. Lower-case letters, digits, "O" and bytes above 127 pass
  // through unchanged.
  std::string text = "1.e4 Nf6 2.Bc4 Kxe2 O-O \xC3\xA9";
  for (char& c : text) c = TranslateChar(map, c);
  EXPECT_EQ(text, "1.e4 \xA5" "f6 2.\xA4" "c4 \xA1xe2 O-O \xC3\xA9");
}

TEST(FontMapTest, EmptyMapDrawsQuestionMarksAndTranslatesNothing) {
  const Loaded loaded = ReadMapText("");
  EXPECT_EQ(loaded.console, "\n Warning: 26 missing square defs (3-char codes)\n");
  EXPECT_EQ(SquareGlyph(*loaded.map, kKing, kWhite, 5, 1), '?');
  EXPECT_EQ(TranslateChar(*loaded.map, 'K'), 'K');
}

TEST(FontMapTest, MissingCodeIsDrawnAsQuestionMarkAndCounted) {
  std::string text = FullMapText();
  // Erasing the 9 characters leaves a blank line, which is skipped. Only light squares holding a
  // black queen lose their glyph; d8 (4+8=12) is dark and still draws.
  text.erase(text.find("bQw"), 9);  // "bQw 218 1"
  const Loaded loaded = ReadMapText(text);
  EXPECT_EQ(loaded.console, "\n Warning: 1 missing square defs (3-char codes)\n");
  EXPECT_EQ(SquareGlyph(*loaded.map, kQueen, kBlack, 5, 8), '?');  // e8 light
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(*loaded.map, kQueen, kBlack, 4, 8)), 200 + 19);  // d8 dark
}

TEST(FontMapTest, CodesAreMatchedAtTheirOwnPlacesOnly) {
  // "xwP" followed by "wab" holds "wPw" across the two codes.
  const Loaded loaded = ReadMapText("xwP 130 1\nwab 131 1\n");
  EXPECT_EQ(SquareGlyph(*loaded.map, kPawn, kWhite, 2, 1), '?');
}

struct LineCase {
  const char* line;
  const char* console;  // what reading the line alone writes
  int glyphOfK;         // charGlyphs['K'] afterwards
};

// The glyph is decimal from 129 to 255; leading zeros are allowed, but a sign or hex is not. The
// switch must be exactly "0" or "1", and text after it is ignored. With switch 0 the line is not
// checked at all. A reported line shows its fields joined by single spaces.
TEST(FontMapTest, LinesAreTakenSkippedOrReported) {
  const LineCase cases[] = {
      {"K 129 1", "", 129},
      {"K 255 1", "", 255},
      {"K 00130 1", "", 130},
      {"\t K \t 160   1  this is a remark", "", 160},
      {"K 160 0", "", 0},
      {"KQ 999 0", "", 0},  // a line switched off is not checked
      {"   ; K 160 1", "", 0},
      {";", "", 0},
      {" \t ", "", 0},
      {"K 128 1", "\nBad map line:\nK 128 1\n", 0},
      {"K 256 1", "\nBad map line:\nK 256 1\n", 0},
      {"K 0x81 1", "\nBad map line:\nK 0x81 1\n", 0},
      {"K +160 1", "\nBad map line:\nK +160 1\n", 0},
      {"K 99999999999999999999 1", "\nBad map line:\nK 99999999999999999999 1\n", 0},
      {"K   160", "\nBad map line:\nK 160\n", 0},
      {"K", "\nBad map line:\nK\n", 0},
      {"K 160 2", "\nBad map line:\nK 160 2\n", 0},
      {"K 160 01", "\nBad map line:\nK 160 01\n", 0},
      {"KK 160 1", "\nBad map line:\nKK 160 1\n", 0},
      {"wKbb 160 1", "\nBad map line:\nwKbb 160 1\n", 0},
      {"\xC4 160 1", "\nBad map line:\n\xC4 160 1\n", 0},
      {"\xC4xx 160 1", "\nBad map line:\n\xC4xx 160 1\n", 0},
  };
  for (const LineCase& c : cases) {
    FontMap map;
    ConsoleCapture console("");
    ReadFontMapLine(map, c.line);
    EXPECT_EQ(console.Output(), c.console) << c.line;
    EXPECT_EQ(map.charGlyphs['K'], c.glyphOfK) << c.line;
  }
}

TEST(FontMapTest, OnlyTheFirst255CharactersOfALineCount) {
  FontMap map;
  ConsoleCapture console("");
  // Only the first 255 characters are read: 1 + 251 + 3 = 255 keeps "160" and drops the switch, so
  // the line is reported as "K 160".
  ReadFontMapLine(map, "K" + std::string(251, ' ') + "160 1");  // the switch lies beyond 255
  EXPECT_EQ(console.Output(), "\nBad map line:\nK 160\n");
}

TEST(FontMapTest, SecondDefinitionsAreWarnedOfAndTheFirstStays) {
  // The first definition wins. A repeated letter is warned of with its line, and a repeated square
  // code by name. The count of 24 missing comes from the 2 distinct square codes defined.
  const Loaded loaded = ReadMapText("K 161 1\nwKb 200 1\nK 170 1\nwKb 210 1\nbKb 211 1\n");
  EXPECT_EQ(loaded.console,
            "\n Warning: symbol used twice\nK 170 1\n"
            "\n Warning: wKb board symbol used twice\n"
            "\n Warning: 24 missing square defs (3-char codes)\n");
  EXPECT_EQ(loaded.map->charGlyphs['K'], 161);
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(*loaded.map, kKing, kWhite, 1, 1)), 200);
  EXPECT_EQ(static_cast<unsigned char>(SquareGlyph(*loaded.map, kKing, kBlack, 1, 1)), 211);
}

TEST(FontMapTest, CodesBeyondTwentySixAreIgnoredWithAWarning) {
  // 26 made-up codes first: they are stored and counted like the real ones.
  std::string text;
  // Any 3-character code takes one of the 26 square slots, so these made-up codes fill the table,
  // no codes are reported missing, and wKb then finds no room.
  for (int k = 0; k < 26; ++k) text += "z" + std::string(1, static_cast<char>('a' + k)) + "z 150 1\n";
  text += "wKb 200 1\n";
  const Loaded loaded = ReadMapText(text);
  EXPECT_EQ(loaded.console, "\n Warning: wKb board symbol beyond 26 ignored\n");
  EXPECT_EQ(SquareGlyph(*loaded.map, kKing, kWhite, 1, 1), '?');
}

constexpr const char* kPromptAbove = "\n                                default > Font.map\n Enter filename of font translation map > ";

// A bare name tries name.map first and then name.txt, so "figures" opens figures.map and "pieces"
// opens pieces.txt. The name is updated to the file that opened.
TEST(FontMapTest, LoadAsksForTheFileAndTriesMapThenTxt) {
  TempFolder folder;
  TempFolder::Write("pieces.txt", "K 161 1\n");
  TempFolder::Write("figures.map", "K 162 1\n");
  TempFolder::Write("figures.txt", "K 163 1\n");
  std::string name = "Font.map";
  {
    ConsoleCapture console("figures\n");
    const auto map = LoadFontMap(name);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->charGlyphs['K'], 162);
    EXPECT_EQ(console.Output(),
              std::string(kPromptAbove) + "\n Warning: 26 missing square defs (3-char codes)\n");
  }
  EXPECT_EQ(name, "figures.map");
  name = "Font.map";
  ConsoleCapture console("pieces\n");
  EXPECT_EQ(LoadFontMap(name)->charGlyphs['K'], 161);
  EXPECT_EQ(name, "pieces.txt");
}

TEST(FontMapTest, FailedLoadLeavesTheMapEmptySoTheNextUseAsksAgain) {
  TempFolder folder;
  FontMapSource fonts;
  std::shared_ptr<FontMap>& loaded = fonts.LoadedFontMap;
  std::string& name = fonts.FontMapFileName;
  {
    ConsoleCapture console("nowhere\n");
    // A name that fails is kept as the new default but leaves no map. "exit" returns null
    // silently, and an empty answer takes the default.
    EXPECT_EQ(ObtainFontMap(fonts), nullptr);
    EXPECT_EQ(console.Output(), std::string(kPromptAbove) + "\n Could not open nowhere. No translations possible\n");
  }
  EXPECT_EQ(name, "nowhere");  // the name typed is kept even though it did not open
  EXPECT_EQ(loaded, nullptr);
  {
    name = "Font.map";
    ConsoleCapture console("exit\n");
    EXPECT_EQ(ObtainFontMap(fonts), nullptr);
    EXPECT_EQ(console.Output(), kPromptAbove);
  }
  TempFolder::Write("Font.map", FullMapText());
  {
    ConsoleCapture console("\n");
    const FontMap* map = ObtainFontMap(fonts);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map, loaded.get());
    EXPECT_EQ(console.Output(), kPromptAbove);
  }
  // Once loaded, the map is kept: no question, even when the file is gone.
  std::remove("Font.map");
  ConsoleCapture console("");
  EXPECT_EQ(ObtainFontMap(fonts), loaded.get());
  EXPECT_EQ(console.Output(), "");
}

}  // namespace
}  // namespace zenthor
