/*
 * Builds and queries the map that turns text and board squares into bytes of a chess font.
 * ReadFontMap feeds every line of a map file to ReadFontMapLine. A line is kept when it has a
 * symbol, a glyph number in 129..255 and a switch of 1. One-character symbols go into charGlyphs
 * at their byte, and three-character square codes are appended to squareCodes with their glyph at
 * the same index in squareGlyphs. ObtainFontMap loads the map when it is first needed, and
 * TranslateChar and SquareGlyph read it.
 */
#include "output/font_map.h"

#include <cstdint>
#include <string>

#include "platform/console.h"
#include "platform/installed_files.h"
#include "base/MiscUnit.h"
#include "base/file_routines.h"

namespace zenthor {

using platform::ConsoleWriteLine;

namespace {

constexpr int kLowestGlyph = 129;
constexpr int kHighestGlyph = 255;

void ReportBadLine(const std::string& line) {
  ConsoleWriteLine();
  ConsoleWriteLine("Bad map line:");
  ConsoleWriteLine(line);
}

// The glyph field's value, or 0 when it is not plain decimal digits in 129..255.
int GlyphValue(const std::string& field) {
  if (!IsAllDigits(field)) return 0;
  const std::int32_t value = ValOrZero(field);  // 0 when too long for 32 bits
  // Returning 0 for a bad field fits charGlyphs, where 0 means no glyph is set.
  return value >= kLowestGlyph && value <= kHighestGlyph ? value : 0;
}

// Index of code among the map's square codes, or -1. Codes are compared at
// their own 3-character places only, never across two neighbours.
int SquareCodeIndex(const FontMap& map, std::string_view code) {
  const std::string_view codes = map.squareCodes;
  // Code k occupies characters 3k..3k+2, so a search for "Rbw" never matches across the end of one
  // code and the start of the next.
  for (std::size_t k = 0; k < map.squareCodeCount(); ++k) {
    if (codes.substr(k * kSquareCodeLength, kSquareCodeLength) == code) return static_cast<int>(k);
  }
  return -1;
}

void AddSquareCode(FontMap& map, const std::string& code, unsigned char glyph) {
  // When a code is defined twice, the first definition wins and the later one only draws a
  // warning.
  if (SquareCodeIndex(map, code) >= 0) {
    ConsoleWriteLine();
    ConsoleWriteLine(" Warning: " + code + " board symbol used twice");
    return;
  }
  if (map.squareCodeCount() == kMaxSquareCodes) {
    // The record holds 26 codes; a further one could never be all the board needs.
    ConsoleWriteLine();
    ConsoleWriteLine(" Warning: " + code + " board symbol beyond 26 ignored");
    return;
  }
  // The glyph is stored at the current count before the code is appended, so code k and glyph k
  // always share an index.
  map.squareGlyphs[map.squareCodeCount()] = glyph;
  map.squareCodes += code;
}

void AddCharacter(FontMap& map, const std::string& line, unsigned char symbol, unsigned char glyph) {
  // Accepted glyphs are at least 129, so a nonzero entry means the symbol is already defined; the
  // first definition wins.
  if (map.charGlyphs[symbol] != 0) {
    ConsoleWriteLine();
    ConsoleWriteLine(" Warning: symbol used twice");
    ConsoleWriteLine(line);
    return;
  }
  map.charGlyphs[symbol] = glyph;
}

}  // namespace

void ReadFontMapLine(FontMap& map, std::string_view text) {
  // The line is cut and its blanks collapsed; an empty line or one starting with ";" is skipped.
  std::string line(text.substr(0, kShortStringMax));
  CollapseBlanks(line);
  if (line.empty() || line[0] == ';') return;
  const std::string symbol = NthWord(line, 1);
  const std::string glyphField = NthWord(line, 2);
  const std::string switchField = NthWord(line, 3);
  // A switched-off line returns before any check, so it may be malformed without a report.
  if (switchField == "0") return;  // a line switched off
  const int glyph = GlyphValue(glyphField);
  const bool symbolOk = (symbol.size() == 1 || symbol.size() == kSquareCodeLength) &&
                        static_cast<unsigned char>(symbol[0]) < 128;
  // Every other fault is reported and the line skipped, leaving the map unchanged.
  if (switchField != "1" || glyph == 0 || !symbolOk) {
    ReportBadLine(line);
    return;
  }
  if (symbol.size() == kSquareCodeLength) {
    AddSquareCode(map, symbol, static_cast<unsigned char>(glyph));
  } else {
    AddCharacter(map, line, static_cast<unsigned char>(symbol[0]), static_cast<unsigned char>(glyph));
  }
}

std::unique_ptr<FontMap> ReadFontMap(platform::TextFileReader& file) {
  auto map = std::make_unique<FontMap>();
  std::string_view line;
  while (file.NextLine(line)) ReadFontMapLine(*map, line);
  file.Close();
  // AddSquareCode refuses a 27th code, so the difference here is never negative. An incomplete map
  // is still returned, and its missing squares are drawn as "?".
  if (map->squareCodeCount() != kMaxSquareCodes) {
    ConsoleWriteLine();
    ConsoleWriteLine(" Warning: " + std::to_string(kMaxSquareCodes - map->squareCodeCount()) +
                     " missing square defs (3-char codes)");
  }
  return map;
}

std::unique_ptr<FontMap> LoadFontMap(std::string& fileName) {
  platform::TextFileReader file;
  // Only the default name is looked up locally or among the installed "examples" files; any other
  // name is used as typed.
  if (fileName == kDefaultFontMapName) fileName = platform::LocalOrInstalledFile(fileName, "examples");
  if (!PromptOpenFile(fileName, file, "maptxt", "font translation map", "No translations possible")) return nullptr;
  return ReadFontMap(file);
}

const FontMap* ObtainFontMap(std::shared_ptr<FontMap>& loadedFontMap, std::string& fontMapFileName) {
  // A failed load leaves the pointer empty, so the next call tries to load the map again.
  if (!loadedFontMap) loadedFontMap = LoadFontMap(fontMapFileName);
  return loadedFontMap.get();
}

char TranslateChar(const FontMap& map, char c) {
  const auto code = static_cast<unsigned char>(c);
  // Bytes beyond the table, or with no glyph set, are returned unchanged.
  if (code >= map.charGlyphs.size() || map.charGlyphs[code] == 0) return c;
  return static_cast<char>(map.charGlyphs[code]);
}

char SquareGlyph(const FontMap& map, int pieceKind, int pieceColour, int file, int rank) {
  static constexpr char kPieceLetters[] = "XPNBRQK";
  std::string code(kSquareCodeLength, ' ');
  // Example: colour 1 and kind 4 on file 1, rank 1 (sum 2, even) give "wRb". A colour other than 1
  // or 2 gives "x", and a kind outside 1..6 gives "X".
  code[0] = pieceColour == 1 ? 'w' : pieceColour == 2 ? 'b' : 'x';
  code[1] = pieceKind >= 1 && pieceKind <= 6 ? kPieceLetters[pieceKind] : 'X';
  code[2] = (file + rank) % 2 == 0 ? 'b' : 'w';
  const int index = SquareCodeIndex(map, code);
  // A code missing from the map is drawn as "?".
  return index < 0 ? '?' : static_cast<char>(map.squareGlyphs[static_cast<std::size_t>(index)]);
}

}  // namespace zenthor
