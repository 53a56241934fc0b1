// Compiled with AVX2 enabled: only intrinsics and builtins here, so that no
// shared inline function is emitted with instructions other processors lack.
#include "collection/stored_line_avx2.h"

#include <cstring>

#include "collection/stored_line_wide.h"

namespace zenthor {

bool AppendStoredBlocksAvx2(const char* in, std::size_t start, std::size_t end, char* out, std::size_t& outLength) {
  // The pieces between dropped blanks, each written 32 bytes wide straight
  // from the line (the excess is overwritten by what follows; the bytes after
  // the line may be read).
  const auto compact = [](__m256i, const char* block, unsigned n, std::uint32_t drop, char* to, std::size_t& o) {
    unsigned from = 0;
    for (std::uint32_t rest = drop; rest != 0; rest &= rest - 1) {
      const auto at = static_cast<unsigned>(__builtin_ctz(rest));
      std::memcpy(to + o, block + from, 32);
      o += at - from;
      from = at + 1;
    }
    std::memcpy(to + o, block + from, 32);
    o += n - from;
  };
  return AppendStoredBlocksWide(in, start, end, out, outLength, compact);
}

}  // namespace zenthor
