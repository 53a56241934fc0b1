// Saving games to other collection files.
#pragma once

#include <cstdint>
#include <string>

#include "collection/game_index.h"

namespace zenthor {

// The command "s": saves game gameNumber of the index; saveFileName is the
// default offered and keeps the name typed.
void SaveSingleGame(const GameIndex& games, std::int32_t gameNumber, std::string& saveFileName);

// At the end of a run in which a score was pasted and proofed: offers to save
// it, with saveFileName as the default.
void OfferProofedScoreSave(std::string& saveFileName);

}  // namespace zenthor
