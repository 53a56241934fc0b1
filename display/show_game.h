// Showing a game: its number and text in the console, and its positions on
// the board.
#pragma once

#include <cstdint>

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// Shows game n (1 <= n <= run.games.Count()).
void ShowGame(RunState& run, CycleStorage& cycle, std::int32_t n);

}  // namespace zenthor
