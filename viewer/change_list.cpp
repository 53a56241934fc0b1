#include "viewer/change_list.h"

namespace zenthor::viewer {

// Squares are compared in rank-then-file order and stored as screen places; on the fifth
// difference the list returns at once, keeping the first four and setting overflowed.
ChangeList ListChanges(const DecodedBoard& before, const DecodedBoard& after) {
  ChangeList changes;
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      if (before[rank - 1][file - 1] == after[rank - 1][file - 1]) continue;
      if (changes.count == kMaxChanges) {
        changes.overflowed = true;
        return changes;
      }
      changes.places[changes.count++] = {file - 1, 8 - rank};
    }
  }
  return changes;
}

}  // namespace zenthor::viewer
