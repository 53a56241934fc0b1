// The viewer's working form of a position: each square as a piece letter and
// a colour letter, decoded from a packed board of the caller's list.
#pragma once

#include <array>
#include <cstdint>

#include "viewer/boardlist.h"

namespace zenthor::viewer {

// Piece letter 'P' 'N' 'B' 'R' 'Q' 'K' and colour letter 'W' or 'B'; an empty
// square (and the square a pawn has just passed over) is two spaces.
struct DecodedSquare {
  char piece = ' ';
  char colour = ' ';
  friend bool operator==(const DecodedSquare&, const DecodedSquare&) = default;
};

// Squares indexed [rank - 1][file - 1], rank 1 and file a first.
using DecodedBoard = std::array<std::array<DecodedSquare, 8>, 8>;

// The decoded form of one 4-bit square code (the colour bit is ignored for
// the codes that carry no piece).
DecodedSquare DecodeSquareCode(std::uint8_t code);

DecodedBoard DecodeBoard(const PackedBoard& board);

// The caller's list is read as the bytes it is laid out in (it may be a plain
// byte buffer): the header's last index, and board i decoded.
int ReadLastIndex(const void* list);
DecodedBoard DecodeListBoard(const void* list, int index);

// True when a last index lies within the list's room for boards.
constexpr bool IsValidLastIndex(int lastIndex) { return lastIndex >= 0 && lastIndex < kBoardListCapacity; }

}  // namespace zenthor::viewer
