// Bitmasks of a board, one bit a square (bit i for square index i): where
// each side's pieces of each kind stand, and where any piece stands. The chess
// model keeps them in step with its board, so that its searches find pieces
// without walking the board.
#pragma once

#include <array>
#include <cstdint>

#include "rules/chess_types.h"

namespace zenthor {

struct BoardBits {
  std::uint64_t occupied = 0;
  std::array<std::array<std::uint64_t, 7>, 3> pieces{};  // [colour][piece kind]

  std::uint64_t Of(Colour side, PieceKind kind) const { return pieces[side][kind]; }

  // Square index changes from holding before to holding after. A square of a
  // colour or kind outside the codes (a position put on the board directly)
  // counts as occupied only.
  void Change(int index, const Square& before, const Square& after) {
    const std::uint64_t bit = std::uint64_t{1} << index;
    if (Counted(before)) pieces[before.colour][before.piece] &= ~bit;
    if (Counted(after)) pieces[after.colour][after.piece] |= bit;
    occupied = after.piece != kNoPiece ? occupied | bit : occupied & ~bit;
  }

  void Recount(const Board& board) {
    *this = BoardBits{};
    for (int index = 0; index < 64; ++index) Change(index, Square{}, board[index]);
  }

 private:
  static bool Counted(const Square& square) {
    return square.piece >= kPawn && square.piece <= kKing && (square.colour == kWhite || square.colour == kBlack);
  }
};

}  // namespace zenthor
