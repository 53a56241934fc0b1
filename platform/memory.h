// Memory services: blocks for large amounts of data.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <memory>

namespace zenthor::platform {

struct LargeBlockFree {
  void operator()(char* bytes) const { std::free(bytes); }
};

using LargeBlock = std::unique_ptr<char[], LargeBlockFree>;

// A block of bytes (not cleared) for data that will fill it. A block of a
// megabyte or more lies on huge pages where the system offers them, so that
// filling it takes few page faults (the first touch of a huge page clears all
// of it). Only a matter of speed where the system does not allow it. Fails as
// new does when there is no memory.
LargeBlock AllocateLargeBlock(std::size_t bytes);

// A block of bytes (not cleared) on ordinary pages, for data that may fill only
// its start: only the pages touched are taken.
LargeBlock AllocateBlock(std::size_t bytes);

}  // namespace zenthor::platform
