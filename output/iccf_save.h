// Saving a game with every move also in ICCF numeric notation.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "collection/game_index.h"
#include "rules/chess_types.h"

namespace zenthor {

// The command "u" on the game shown last: game gameNumber of the index, whose
// moves are shownMoves. saveFileName is the default offered and keeps the name
// typed.
void SaveGameIccf(const GameIndex& games, std::int32_t gameNumber, std::span<const MoveRecord> shownMoves,
                  std::string& saveFileName);

}  // namespace zenthor
