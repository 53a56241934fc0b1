// Finding games by a string or a keyword expression.
#pragma once

#include <string>

#include "collection/game_index.h"

namespace zenthor {

// Longest find string; a longer one is cut.
inline constexpr std::size_t kMaxFindString = 201;

// The command "f" ("f*" finds and saves), with the command line as typed
// (blanks collapsed): lists the games whose text holds the find string, or
// satisfies the find expression, ignoring letter case. findNoteDue is cleared
// once the syntax note was shown.
void FindGames(const GameIndex& games, const std::string& line, bool& findNoteDue);

}  // namespace zenthor
