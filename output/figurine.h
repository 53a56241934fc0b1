// Translating a game file into figurine notation.
#pragma once

#include <string>

#include "output/font_map.h"

namespace zenthor {

// The command "t": copies a game file the user names (saveFileName offered,
// and left as it is) into a file for a word processor (Figurine.doc offered),
// with the piece letters of the move text replaced by the glyphs of the font
// map, which is loaded from fonts when still empty.
void TranslateToFigurine(const std::string& saveFileName, FontMapSource& fonts);

}  // namespace zenthor
