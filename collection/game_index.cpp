#include "collection/game_index.h"

#include <utility>

namespace zenthor {

bool GameIndex::Add(GameEntry entry) {
  if (Full()) return false;
  // The index is one block of MaxGames entries, taken whole with the first game.
  if (entries_.capacity() < static_cast<std::size_t>(MaxGames)) entries_.reserve(MaxGames);
  entries_.push_back(std::move(entry));
  return true;
}

void GameIndex::Release() {
  entries_.clear();
  entries_.shrink_to_fit();
}

}  // namespace zenthor
