// Showing a game: its moves replayed into a list of packed positions, its
// number and text printed in the console, and the positions handed to the
// board viewer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// Shows game n (1 <= n <= run.games.Count()). Afterwards the cycle's board
// list and shown-game moves describe game n, and run.shownGame is set when the
// viewer showed it.
void ShowGame(RunState& run, CycleStorage& cycle, std::int32_t n);

// The move text the display tokenizes when it holds comments, variations or
// annotation glyphs: bracketed text, line breaks and glyphs blanked, blanks
// collapsed, no blank after a period, black's move numbers ('12...') removed
// after the first three characters.
std::string CleanMoveText(std::string_view moveText);

// True when the move text needs CleanMoveText before it is tokenized.
bool NeedsCleaning(std::string_view moveText);

}  // namespace zenthor
