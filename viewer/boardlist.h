// The list of packed positions that the program hands to the board viewer:
// the one format shared by both sides, fixed to the byte.
//
// A PackedBoard holds one 4-bit code per square. Byte k (0 to 31) covers rank
// k / 4 + 1; its high nibble is the square on file 2 * (k % 4) + 1 (a, c, e, g),
// its low nibble the square on the file after it. A code is the piece kind in
// bits 3-1 (0 empty, 1 pawn ... 6 king, 7 the square a pawn just passed over,
// shown empty) and the colour in bit 0 (0 white, 1 black).
//
// A BoardList is an 8-byte header, whose first 16-bit word is the index L of
// the last board, followed by boards 0 to L.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zenthor {

inline constexpr int kBoardListCapacity = 401;   // board 0 and one after each of 400 half-moves
inline constexpr int kPackedBoardBytes = 32;
inline constexpr int kBoardListHeaderBytes = 8;
inline constexpr int kBoardListBytes = kBoardListHeaderBytes + kBoardListCapacity * kPackedBoardBytes;  // 12840

struct PackedBoard {
  std::uint8_t bytes[kPackedBoardBytes];
};

struct BoardList {
  std::int16_t lastIndex;
  std::uint8_t reserved[6];
  PackedBoard boards[kBoardListCapacity];
};

static_assert(sizeof(PackedBoard) == 32);
static_assert(offsetof(BoardList, boards) == kBoardListHeaderBytes);
static_assert(sizeof(BoardList) == kBoardListBytes);

// The 4-bit code of the square on rank and file (both 1 to 8).
constexpr std::uint8_t PackedSquareCode(const PackedBoard& board, int rank, int file) {
  const std::uint8_t byte = board.bytes[(rank - 1) * 4 + (file - 1) / 2];
  return (file % 2 == 1) ? static_cast<std::uint8_t>(byte >> 4) : static_cast<std::uint8_t>(byte & 0x0F);
}

// Sets the 4-bit code of the square on rank and file (both 1 to 8).
constexpr void SetPackedSquareCode(PackedBoard& board, int rank, int file, std::uint8_t code) {
  std::uint8_t& byte = board.bytes[(rank - 1) * 4 + (file - 1) / 2];
  if (file % 2 == 1) {
    byte = static_cast<std::uint8_t>((byte & 0x0F) | ((code & 0x0F) << 4));
  } else {
    byte = static_cast<std::uint8_t>((byte & 0xF0) | (code & 0x0F));
  }
}

}  // namespace zenthor

// The viewer's one exported operation: shows boards 0 to L of the list in a
// modal window that opens on board L, and returns 1 when the user has closed
// it (0 when nothing could be shown).
extern "C" std::int16_t PASSBOARDS(const void* list);
