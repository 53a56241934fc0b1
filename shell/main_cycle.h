// The run from start to end: the collection question, loading, the command
// loop, and the restarts that reload a collection.
#pragma once

#include "shell/run_state.h"

namespace zenthor {

// The run-wide record at the start of a run: the collection limits of the
// environment (warnings on standard error), and a command-line argument as
// the collection file used without asking.
RunState StartRunState(int argc, const char* const* argv);

// The collection-file question; may end the run.
void AskCollectionFile(RunState& run);

// Runs main cycles until one ends without a restart.
void RunMainCycles(RunState& run);

// The end of the run: releases, the proofed-score offer, " Done", exit 0.
[[noreturn]] void EndRun(RunState& run);

}  // namespace zenthor
