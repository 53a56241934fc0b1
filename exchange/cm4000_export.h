// Exporting a game to CM4000's input file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "collection/game_index.h"
#include "rules/chess_types.h"

namespace zenthor {

// The command "x" on the game shown last: game gameNumber of the index, whose
// moves are shownMoves. cm4000FileName is offered and kept for the run.
void Cm4000Export(const GameIndex& games, std::int32_t gameNumber, std::span<const MoveRecord> shownMoves,
                  std::string& cm4000FileName);

}  // namespace zenthor
