#include "platform/memory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace zenthor::platform {

namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
constexpr std::size_t kSmallestWorthwhile = std::size_t{8} << 20;

}  // namespace

void PrepareHeapFor(std::size_t bytes) {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
  if (bytes < kSmallestWorthwhile) return;
  const auto pad = static_cast<int>(std::min<std::size_t>(bytes + kHugePage, std::size_t{1} << 30));
  // The next growth of the heap takes the whole amount at once and keeps it;
  // small blocks (below the size the allocator maps on its own) are taken
  // until the heap has grown.
  mallopt(M_TOP_PAD, pad);
  mallopt(M_TRIM_THRESHOLD, 2 * pad);
  const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
  void* probes[4] = {};
  for (void*& probe : probes) {
    if (reinterpret_cast<std::uintptr_t>(sbrk(0)) != before) break;
    probe = std::malloc(100 * 1024);
  }
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  const std::uintptr_t begin = (before + kHugePage - 1) & ~(kHugePage - 1);
  if (end > before && begin < end) madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
  for (void* probe : probes) std::free(probe);
#else
  (void)bytes;
#endif
}

}  // namespace zenthor::platform
