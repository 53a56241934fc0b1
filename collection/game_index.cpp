#include "collection/game_index.h"

#include <utility>

namespace zenthor {

GameText::GameText(std::string text)
    : owned_(std::make_shared<const std::string>(std::move(text))), data_(owned_->c_str()), size_(owned_->size()) {}

GameText GameText::Refer(const char* text, std::size_t length) {
  GameText referring;
  referring.data_ = text;
  referring.size_ = length;
  return referring;
}

void GameIndex::Add(GameEntry entry) {
  // Room for MaxGames entries is taken whole with the first game; a larger
  // collection grows the index as it goes.
  if (entries_.capacity() < static_cast<std::size_t>(MaxGames)) entries_.reserve(MaxGames);
  entries_.push_back(std::move(entry));
}

void GameIndex::Release() {
  entries_.clear();
  entries_.shrink_to_fit();
  texts_.Release();
}

}  // namespace zenthor
