// Chessboard diagrams for a word processor with a chess font.
#pragma once

#include <cstdint>
#include <string>

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// The command "d" ("d*" for several diagrams with options) on the game shown
// last; the command prompt calls it only once a game was shown.
void DiagramExport(RunState& run, CycleStorage& cycle, std::int32_t currentGame, const std::string& line);

}  // namespace zenthor
