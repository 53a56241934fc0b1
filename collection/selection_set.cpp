/*
 * Keeps one 16-bit mark per game number in first..last and ignores numbers outside that range.
 */
#include "collection/selection_set.h"

#include <algorithm>

namespace zenthor {

// The span is counted in 64 bits, so INT32_MIN..INT32_MAX does not overflow.
SelectionSet::SelectionSet(std::int32_t first, std::int32_t last)
    : first_(first), marks_(last >= first ? static_cast<std::size_t>(std::int64_t{last} - first) + 1 : 0, 0) {}

void SelectionSet::SetGameLevel(std::int32_t n, std::uint16_t level) {
  if (Covers(n)) marks_[Index(n)] = level;
}

std::uint16_t SelectionSet::HighestLevel() const {
  // An empty set returns 0 without reading max_element's end.
  return marks_.empty() ? 0 : *std::max_element(marks_.begin(), marks_.end());
}

}  // namespace zenthor
