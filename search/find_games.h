// Finding games by a string or a keyword expression.
#pragma once

#include <string>

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// The command "f" ("f*" finds and saves), with the command line as typed.
void FindGames(RunState& run, CycleStorage& cycle, int count, const std::string& line);

}  // namespace zenthor
