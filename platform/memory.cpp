#include "platform/memory.h"

#include <new>
#include <sys/mman.h>

namespace zenthor::platform {

namespace {

constexpr std::size_t kHugePage = std::size_t{2} << 20;

}  // namespace

LargeBlock AllocateLargeBlock(std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  if (bytes >= kHugePage / 2) {
    // Whole huge pages, aligned to them, marked for the system to back with
    // huge pages when they are first touched.
    const std::size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
    if (void* block = std::aligned_alloc(kHugePage, rounded); block != nullptr) {
      madvise(block, rounded, MADV_HUGEPAGE);
      return LargeBlock(static_cast<char*>(block));
    }
  }
#endif
  return AllocateBlock(bytes);
}

LargeBlock AllocateBlock(std::size_t bytes) {
  void* block = std::malloc(bytes == 0 ? 1 : bytes);
  if (block == nullptr) throw std::bad_alloc();
  return LargeBlock(static_cast<char*>(block));
}

}  // namespace zenthor::platform
