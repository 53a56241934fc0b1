// Packing a board of the chess model into the viewer's 32-byte form.
#pragma once

#include "rules/chess_types.h"
#include "viewer/boardlist.h"

namespace zenthor {

// Packs the board into 4 bits a square: the piece kind shifted left by one,
// plus 1 for a black piece. The square a pawn has just passed over packs as
// code 7 with the stepping side's colour (14 after a white step, 15 after a
// black one), which the viewer draws empty.
PackedBoard PackPosition(const Board& board);

}  // namespace zenthor
