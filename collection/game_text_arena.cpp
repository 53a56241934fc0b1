#include "collection/game_text_arena.h"

#include <algorithm>

namespace zenthor {

namespace {

// Size of the blocks after the planned one, when a file yields more text than
// its size foretold (a file that grows while it is read, or a stream): one
// huge page, so that none is taken half used.
constexpr std::size_t kLaterBlock = std::size_t{2} << 20;

}  // namespace

char* GameTextArena::Room(std::size_t room) {
  if (blocks_.empty() || blocks_.back().size - used_ < room) {
    const std::size_t size = std::max(room, planned_ != 0 ? planned_ : kLaterBlock);
    blocks_.push_back({platform::AllocateLargeBlock(size), size});
    used_ = 0;
    planned_ = 0;
  }
  return blocks_.back().bytes.get() + used_;
}

void GameTextArena::Release() {
  blocks_.clear();
  used_ = 0;
  planned_ = 0;
}

}  // namespace zenthor
