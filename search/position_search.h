// Searching the collection for a position.
#pragma once

#include <string>

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// The command "p" ("p*" steps back move by move), with the command line.
void PositionSearch(RunState& run, CycleStorage& cycle, int count, const std::string& line);

}  // namespace zenthor
