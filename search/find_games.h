// Finding games by a string or a keyword expression.
#pragma once

#include <string>

#include "collection/game_index.h"

namespace zenthor {

// The command "f" ("f*" finds and saves), with the command line as typed;
// findNoteDue is cleared once the syntax note was shown.
void FindGames(const GameIndex& games, const std::string& line, bool& findNoteDue);

}  // namespace zenthor
