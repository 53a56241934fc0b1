// Memory services: preparing the heap for a load of many allocations.
#pragma once

#include <cstddef>

namespace zenthor::platform {

// Readies the heap to receive about bytes of new allocations: it grows once by
// that much, on huge pages where the system offers them, so that filling it
// does not fault page by page. Only a matter of speed; does nothing where the
// allocator or the system does not allow it.
void PrepareHeapFor(std::size_t bytes);

}  // namespace zenthor::platform
