// The squares that differ between two positions, in screen places, so that a
// single step redraws only those.
#pragma once

#include <array>

#include "viewer/decoded_board.h"

namespace zenthor::viewer {

// A square's place on the screen board: column = file - 1, row = 8 - rank.
struct SquarePlace {
  int column = 0;
  int row = 0;
  friend bool operator==(const SquarePlace&, const SquarePlace&) = default;
};

inline constexpr int kMaxChanges = 4;  // castling moves four pieces' squares, the most one move changes

// Up to four changed squares, rank 1 to 8 and file a to h. When more squares
// differ, the list keeps the first four and says so: the caller then redraws
// the whole board instead.
struct ChangeList {
  std::array<SquarePlace, kMaxChanges> places{};
  int count = 0;
  bool overflowed = false;
};

ChangeList ListChanges(const DecodedBoard& before, const DecodedBoard& after);

}  // namespace zenthor::viewer
