// Importing CM4000's annotated text export as a PGN game.
#pragma once

#include <string>

namespace zenthor {

// The command "y": reads cm4000FileName and saves the game to saveFileName
// (both names offered as defaults and kept for the run).
void Cm4000Import(std::string& cm4000FileName, std::string& saveFileName);

}  // namespace zenthor
