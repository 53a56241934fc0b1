// Loading a collection file into the game index, with the reports of games
// that could not be read.
#pragma once

#include <string>

#include "collection/collection_limits.h"
#include "collection/game_index.h"

namespace zenthor {

// Reads the named file into index (emptied first), at most limits.maxGames
// games of at most limits.maxGameText characters each. True when at least one
// game was read; otherwise false with message set to what the user is shown
// ("I/O Result : 002 Could not open x.pgn", "File x does not hold any
// games", "No games to get"). Games that cannot be read are reported on the
// console, each followed by a request to press Enter, and skipped; a game
// dropped for its length and a collection cut at the game limit also get a
// note on standard error naming the setting that lifts the limit.
bool IndexCollection(const std::string& name, std::string& message, GameIndex& index,
                     const CollectionLimits& limits = {});

// Drops the loaded games; the count becomes 0.
void ReleaseCollection(GameIndex& index);

}  // namespace zenthor
