// Translating a game file into figurine notation.
#pragma once

#include <memory>
#include <string>

#include "output/font_map.h"

namespace zenthor {

// The command "t": copies a game file the user names (saveFileName offered,
// and left as it is) into a file for a word processor (Figurine.doc offered),
// with the piece letters of the move text replaced by the glyphs of the font
// map. The map is loaded into loadedFontMap when it is still empty
// (fontMapFileName offered, and keeps the name chosen).
void TranslateToFigurine(const std::string& saveFileName, std::shared_ptr<FontMap>& loadedFontMap,
                         std::string& fontMapFileName);

}  // namespace zenthor
