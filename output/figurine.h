// Translating a game into figurine notation.
#pragma once

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// The command "t".
void TranslateToFigurine(RunState& run, CycleStorage& cycle);

}  // namespace zenthor
