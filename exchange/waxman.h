// Exchange with the Waxman chess program: exporting a game, and taking back
// the position file it writes.
#pragma once

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// The command "w" on the game shown last; the command prompt calls it only
// once a game was shown.
void WaxmanExport(RunState& run, CycleStorage& cycle);

// Turns a position file "waxman.pos" written by the Waxman program into the
// playable game file "~axman.pos"; true when it did.
bool ConvertWaxmanPosition(RunState& run);

}  // namespace zenthor
