// The command prompt: one prompt, one line read, and the game chosen, the
// command run, the help shown or the cycle ended.
#pragma once

#include <cstdint>

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// Shows the prompt for a collection of count games and reads one line. chosen
// becomes the game number to show, or 0. False when the main cycle is to end
// ("q", "r", "e" with a restart, or the number 0).
bool CommandPrompt(RunState& run, CycleStorage& cycle, int count, std::int32_t& chosen);

// The refusal of the commands that work on the game shown last.
void SelectGameFirst();

// The list of commands.
void ShowHelp();

}  // namespace zenthor
