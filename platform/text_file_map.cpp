#include "platform/text_file_map.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

namespace zenthor::platform {

namespace {

// How far ahead of the reader the file is made ready, and how often.
constexpr std::size_t kStretch = std::size_t{1} << 20;

std::size_t RoundUp(std::size_t n, std::size_t page) { return (n + page - 1) / page * page; }

}  // namespace

TextFileMap::~TextFileMap() { Unmap(); }

bool TextFileMap::Map(int fd, std::size_t size, std::size_t slack) {
  Unmap();
  const long page = sysconf(_SC_PAGESIZE);
  if (page <= 0 || size == 0) return false;
  page_ = static_cast<std::size_t>(page);
  // Zero pages after the file hold the slack, whatever the file's size: a
  // mapping of the file alone would fault on reading past its last page.
  const std::size_t length = RoundUp(size + slack, page_);
  void* room = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (room == MAP_FAILED) return false;
  if (mmap(room, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, fd, 0) == MAP_FAILED) {
    munmap(room, length);
    return false;
  }
  base_ = static_cast<char*>(room);
  length_ = length;
  size_ = size;
  released_ = ready_ = 0;
  Reached(0);
  return true;
}

void TextFileMap::Unmap() {
  if (base_ != nullptr) munmap(base_, length_);
  base_ = nullptr;
  length_ = size_ = released_ = ready_ = nextStep_ = 0;
}

void TextFileMap::Reached(std::size_t at) {
  const std::size_t passed = at / page_ * page_;
  if (passed > released_) {
    madvise(base_ + released_, passed - released_, MADV_DONTNEED);
    released_ = passed;
  }
#if defined(MADV_POPULATE_READ)
  // Mapped in one call rather than a fault every few pages; where the system
  // does not offer it, the faults do the same.
  const std::size_t readyTo = std::min(RoundUp(at + 2 * kStretch, page_), RoundUp(size_, page_));
  if (readyTo > ready_) {
    const std::size_t from = std::max(ready_, passed);
    madvise(base_ + from, readyTo - from, MADV_POPULATE_READ);
    ready_ = readyTo;
  }
#endif
  nextStep_ = at + kStretch;
}

}  // namespace zenthor::platform
