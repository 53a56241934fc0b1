// The move tokens of one game, as the game display replays them, and the work
// buffer the tokenizer uses. One table is created per main cycle by its
// owner and handed to TokenizeMoveText, which overwrites it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "collection/game_index.h"
#include "rules/chess_types.h"
#include "rules/move_text.h"

namespace zenthor {

// A move text of at most 8 characters.
struct MoveToken {
  std::array<char, kMoveTextLength> chars{};
  std::uint8_t length = 0;

  std::string_view view() const { return {chars.data(), length}; }
};

struct TokenTable {
  std::array<MoveToken, MaxHalfMoves> tokens{};  // token i (from 1) is tokens[i - 1]
  std::int16_t count = 0;
  // The copy of the move text being split; tokens are read from it in place.
  // It has room for a game of MaxGameText characters and grows for a longer
  // one (a raised game text limit).
  std::vector<char> textBuffer = std::vector<char>(MaxGameText + 1);

  // Token i, 1 <= i <= count.
  const MoveToken& Token(int i) const { return tokens[static_cast<std::size_t>(i - 1)]; }
};

}  // namespace zenthor
