// The move that led from one board of the list to the next, in short
// algebraic notation with its number ("6...Nf6", "12.exd6", "20.O-O+"), found
// from the two positions alone: the list carries no move texts.
#pragma once

#include <string>

#include "viewer/decoded_board.h"

namespace zenthor::viewer {

// The label of half-move halfMove (1 upwards; White's when odd), which turned
// before into after. Empty when the two positions are not one move of the
// side to move apart (a list that is not a game's replay).
std::string MoveLabel(const DecodedBoard& before, const DecodedBoard& after, int halfMove);

}  // namespace zenthor::viewer
