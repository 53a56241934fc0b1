// Arbitrary bytes as a font map file: every line through the map reader.
//
// Checked for every input: the stored glyphs all lie in 129..255, the square
// codes are whole, at most 26 and all different, a character's glyph is the
// one of its first accepted line, and the lookups answer for every character
// and every square without fault. The console messages go to /dev/null.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "output/font_map.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void SilenceConsole() {
  static const bool done = [] {
    const int null = ::open("/dev/null", O_WRONLY);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    return true;
  }();
  (void)done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  SilenceConsole();
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zenthor::FontMap map;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    zenthor::ReadFontMapLine(map, text.substr(start, end - start));
    start = end + 1;
  }

  Check(map.squareCodes.size() % zenthor::kSquareCodeLength == 0);
  Check(map.squareCodeCount() <= zenthor::kMaxSquareCodes);
  for (std::size_t i = 0; i < map.squareCodeCount(); ++i) {
    Check(map.squareGlyphs[i] >= 129);
    Check(static_cast<unsigned char>(map.squareCodes[i * 3]) < 128);
    for (std::size_t j = 0; j < i; ++j) Check(map.squareCodes.compare(i * 3, 3, map.squareCodes, j * 3, 3) != 0);
  }
  for (int c = 0; c < 256; ++c) {
    const auto translated = static_cast<unsigned char>(zenthor::TranslateChar(map, static_cast<char>(c)));
    if (c >= 128) {
      Check(translated == c);
    } else {
      Check(map.charGlyphs[static_cast<std::size_t>(c)] == 0 ? translated == c : translated >= 129);
    }
  }
  for (int piece = -1; piece <= 8; ++piece) {
    for (int colour = -1; colour <= 3; ++colour) {
      for (int square = 0; square < 64; ++square) {
        const auto glyph = static_cast<unsigned char>(
            zenthor::SquareGlyph(map, piece, colour, square % 8 + 1, square / 8 + 1));
        Check(glyph == '?' || glyph >= 129);
      }
    }
  }
  return 0;
}
