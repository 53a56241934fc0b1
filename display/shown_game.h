// The moves of the game shown last. Other commands replay other games through
// the one chess model afterwards (position search, diagrams), so the shown
// game's move records are copied here when it is shown; the export commands
// write them from this copy.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "rules/chess_types.h"

namespace zenthor {

struct ShownGameMoves {
  std::array<MoveRecord, MaxHalfMoves> records{};
  std::int16_t count = 0;  // half-moves of the game shown last

  std::span<const MoveRecord> Moves() const { return {records.data(), static_cast<std::size_t>(count)}; }
};

}  // namespace zenthor
