// The 32-bytes-at-a-time pass of the line end search, compiled with AVX2 enabled:
// only intrinsics and builtins here, so that no shared inline function is
// emitted with instructions other processors lack.
#include <immintrin.h>

#include "platform/line_ends.h"

namespace zenthor::platform {

namespace {

bool EndsLine(char c) { return c == '\n' || c == '\r' || c == 26 || c == '\0'; }

}  // namespace

std::size_t FindLineEndAvx2(const char* data, std::size_t from, std::size_t to) {
  std::size_t i = from;
  // One test finds every byte from 0 to 26; the few of them that end no line
  // (tabs, other control characters) are passed over one by one.
  const __m256i ctrlZ = _mm256_set1_epi8(26);
  for (; i + 32 <= to; i += 32) {
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(data + i));
    auto mask = static_cast<unsigned>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(_mm256_min_epu8(v, ctrlZ), v)));
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
      if (EndsLine(data[at])) return at;
    }
  }
  for (; i < to; ++i) {
    if (EndsLine(data[i])) return i;
  }
  return to;
}

}  // namespace zenthor::platform
