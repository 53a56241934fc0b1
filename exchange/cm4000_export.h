// Exporting a game to CM4000's input file.
#pragma once

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// The command "x" on the game shown last; the command prompt calls it only
// once a game was shown.
void Cm4000Export(RunState& run, CycleStorage& cycle);

}  // namespace zenthor
