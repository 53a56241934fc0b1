#include "display/pack_position.h"

#include <cstdint>

namespace zenthor {

namespace {

constexpr std::uint8_t kPassedOverCode = 7;

std::uint8_t SquareCode(const Square& square) {
  const std::uint8_t kind = square.epMarker != 0 ? kPassedOverCode : square.piece;
  const std::uint8_t blackBit = square.colour == kBlack ? 1 : 0;
  return static_cast<std::uint8_t>((kind << 1) + blackBit);
}

}  // namespace

// Byte by byte, two squares each (a1 b1, c1 d1, ...), the first in the high
// half, as SetPackedSquareCode places them; the game display packs a board
// after every move, and setting one half-byte at a time stalls on the byte
// written just before.
PackedBoard PackPosition(const Board& board) {
  PackedBoard packed{};
  for (int i = 0; i < kPackedBoardBytes; ++i) {
    const int high = SquareCode(board[static_cast<std::size_t>(2 * i)]) & 0x0F;
    const int low = SquareCode(board[static_cast<std::size_t>(2 * i + 1)]) & 0x0F;
    packed.bytes[i] = static_cast<std::uint8_t>((high << 4) | low);
  }
  return packed;
}

}  // namespace zenthor
