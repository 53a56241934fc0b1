// Importing CM4000's annotated text export as a PGN game.
#pragma once

#include <string>

namespace zenthor {

// The most lines of a CM4000 text the import takes; empty lines after them
// are ignored, anything else refuses the file.
inline constexpr std::size_t kMaxImportLines = 502;

// The longest line read; the rest of a longer line is ignored.
inline constexpr std::size_t kImportLineLength = 80;

// The command "y": reads cm4000FileName and saves the game to saveFileName
// (both names offered as defaults and kept for the run). A game is written
// whole, ending with its result, or not at all.
void Cm4000Import(std::string& cm4000FileName, std::string& saveFileName);

}  // namespace zenthor
