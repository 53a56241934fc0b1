/*
 * Turns packed 4-bit square codes into letter pairs and reads the caller's list by byte offsets
 * through memcpy, so the buffer needs no particular alignment or type.
 */
#include "viewer/decoded_board.h"

#include <cstring>

namespace zenthor::viewer {

DecodedSquare DecodeSquareCode(std::uint8_t code) {
  static constexpr char kPieceLetters[] = {' ', 'P', 'N', 'B', 'R', 'Q', 'K', ' '};
  // Example: code 0x9 has kind 4 (rook) and colour bit 1, giving 'R' and 'B'.
  const int kind = (code >> 1) & 7;
  if (kind == 0 || kind == 7) return {};
  return {kPieceLetters[kind], (code & 1) != 0 ? 'B' : 'W'};
}

DecodedBoard DecodeBoard(const PackedBoard& board) {
  DecodedBoard squares{};
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      squares[rank - 1][file - 1] = DecodeSquareCode(PackedSquareCode(board, rank, file));
    }
  }
  return squares;
}

int ReadLastIndex(const void* list) {
  std::int16_t last = 0;
  std::memcpy(&last, list, sizeof last);
  return last;
}

DecodedBoard DecodeListBoard(const void* list, int index) {
  PackedBoard board{};
  const auto* bytes = static_cast<const unsigned char*>(list);
  // Board i starts at byte 8 + 32 * i; the index is not bounds-checked here.
  std::memcpy(board.bytes, bytes + kBoardListHeaderBytes + index * kPackedBoardBytes, sizeof board.bytes);
  return DecodeBoard(board);
}

}  // namespace zenthor::viewer
