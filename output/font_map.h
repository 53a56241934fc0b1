// The font translation map: which byte of a chess font stands for a text
// character of move text, and which draws each of the 26 kinds of board
// square in a diagram. The user writes it as a small text file (default
// "Font.map"); a run reads it once, the first time a command needs it, and
// keeps it to the end.
//
// A line of the file, once its blanks are collapsed, is empty or begins with
// ";" (a comment), or holds three fields: the symbol (one 7-bit character, or
// a three-character square code such as "wKb"), the glyph (decimal, 129 to
// 255) and the switch ("1" takes the line, "0" skips it without a word).
// Faulty lines are shown and skipped; nothing rejects the map as a whole.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace zenthor {

// Square codes: piece colour ("w", "b", "x" for none), piece ("P", "N", "B",
// "R", "Q", "K", "X" for none), square colour ("w" light, "b" dark).
inline constexpr std::size_t kSquareCodeLength = 3;
inline constexpr std::size_t kMaxSquareCodes = 26;

// The map offered first; when the current folder has none, the one installed
// with the program (beside the sample collection) is offered in its place.
inline constexpr const char* kDefaultFontMapName = "Font.map";

struct FontMap {
  std::string squareCodes;                                  // the accepted codes, 3 characters each, in file order
  std::array<unsigned char, kMaxSquareCodes> squareGlyphs{};  // glyph of the k-th code (from 0)
  std::array<unsigned char, 128> charGlyphs{};              // glyph of each ASCII character; 0 means none

  std::size_t squareCodeCount() const { return squareCodes.size() / kSquareCodeLength; }
};

// Takes one line of a map file into map. A faulty line is shown on the
// console ("Bad map line:" and the line) and otherwise ignored; a second
// definition of a symbol is warned of and the first one stays.
void ReadFontMapLine(FontMap& map, std::string_view line);

// Reads every line of the open file into a new map, closes the file, and
// warns when the map does not define all 26 square codes.
std::unique_ptr<FontMap> ReadFontMap(platform::TextFileReader& file);

// Asks for the map file (offering fileName, which keeps the name finally
// chosen; "map" then "txt" tried when it has no extension) and reads it.
// The default name is offered as the installed map when the current folder
// has no such file and the installed program has one.
// Nothing when the user cancels or the file does not open (the prompt has
// said why).
std::unique_ptr<FontMap> LoadFontMap(std::string& fileName);

// The map commands share: loads it into loadedFontMap when that is still
// empty. Nothing while no map could be loaded, so the next command asks again.
const FontMap* ObtainFontMap(std::shared_ptr<FontMap>& loadedFontMap, std::string& fontMapFileName);

// The glyph for an ASCII character, or the character itself when the map
// has none; bytes above 127 come back unchanged.
char TranslateChar(const FontMap& map, char c);

// The glyph of the square (file, rank, both 1 to 8; dark when file + rank is
// even) holding a piece of the kind and colour (anything else: empty), or
// "?" when the map lacks that square code.
char SquareGlyph(const FontMap& map, int pieceKind, int pieceColour, int file, int rank);

}  // namespace zenthor
