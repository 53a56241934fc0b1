// Saving games to other collection files.
#pragma once

#include "shell/cycle_storage.h"
#include "shell/run_state.h"

namespace zenthor {

// The command "s": saves the game chosen last.
void SaveSingleGame(RunState& run, CycleStorage& cycle);

// At the end of the run: offers to save the score pasted and proofed in this
// run (does nothing unless run.ProofMode is set).
void OfferProofedScoreSave(RunState& run);

}  // namespace zenthor
