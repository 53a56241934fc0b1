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

PackedBoard PackPosition(const Board& board) {
  PackedBoard packed{};
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      SetPackedSquareCode(packed, rank, file, SquareCode(board[SquareIndex(rank, file)]));
    }
  }
  return packed;
}

}  // namespace zenthor
