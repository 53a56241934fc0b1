// Saving a game with every move also in ICCF numeric notation.
#pragma once

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// The command "u" on the game shown last; the command prompt calls it only
// once a game was shown.
void SaveGameIccf(RunState& run, CycleStorage& cycle);

}  // namespace zenthor
