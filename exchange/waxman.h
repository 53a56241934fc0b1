// Exchange with the Waxman chess program: exporting a game, and taking back
// the position file it writes.
#pragma once

#include <span>
#include <string>

#include "rules/chess_types.h"

namespace zenthor {

// The command "w" on the moves of the game shown last; waxmanLocation is the
// program's folder, asked once and kept for the run.
void WaxmanExport(std::span<const MoveRecord> shownMoves, std::string& waxmanLocation);

// Turns a position file "waxman.pos" written by the Waxman program into the
// playable game file "~axman.pos"; true when it did.
bool ConvertWaxmanPosition();

}  // namespace zenthor
