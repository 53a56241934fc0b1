// The position file of the position search: one game in the collection's
// own form (a short line of moves from move one, ended by a result such as
// "1/2"), whose last position is searched for.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "collection/collection_limits.h"
#include "collection/game_index.h"
#include "rules/chess_game.h"

namespace zenthor {

struct PositionLine {
  GameEntry entry;         // the line as a game, with a text of its own
  Board board{};           // the position after its moves, markers stripped
  std::int16_t length = 0;  // half-moves played to reach it; 0 when a move failed
};

// Reads the position file name: prints the line read (when limit is 400) and
// replays it up to limit half-moves. Nothing, after " Could not open position
// file " or the fault met and the text gathered, when there is no line to
// search. A move that cannot be played is reported, but the line is still
// given (with length 0). The line's text is held to the collection's game
// text limit.
std::optional<PositionLine> ReadPositionFile(ChessGame& game, const std::string& name, int limit,
                                             const CollectionLimits& limits);

}  // namespace zenthor
