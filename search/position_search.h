// Searching the collection for a position.
#pragma once

#include <string>

#include "collection/collection_limits.h"
#include "collection/game_index.h"
#include "rules/chess_game.h"

namespace zenthor {

// The command "p" ("p*" steps back half-move by half-move), with the command
// line; the games are replayed in the one chess model. positionNoteDue is
// cleared once the note was shown; saveFileName is the default offered for the
// position file and keeps the name chosen; the position file's line is held
// to the limits the collection was loaded with.
void PositionSearch(const GameIndex& games, ChessGame& game, const std::string& line, bool& positionNoteDue,
                    std::string& saveFileName, const CollectionLimits& limits);

}  // namespace zenthor
