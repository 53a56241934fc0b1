// Counts the heap allocations of the program that links this: the difference
// of two readings is what the work between them allocated.
#pragma once

namespace zenthor::bench {

long HeapAllocations();

}  // namespace zenthor::bench
