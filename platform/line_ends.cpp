#include "platform/line_ends.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zenthor::platform {

namespace {

bool EndsLine(char c) { return c == '\n' || c == '\r' || c == 26 || c == '\0'; }

}  // namespace

std::size_t FindLineEndBytewise(const char* data, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (EndsLine(data[i])) return i;
  }
  return to;
}

std::size_t FindLineEnd16(const char* data, std::size_t from, std::size_t to) {
  std::size_t i = from;
#if defined(__SSE2__)
  // One test finds every byte from 0 to 26; the few of them that end no line
  // (tabs, other control characters) are passed over one by one.
  const __m128i ctrlZ = _mm_set1_epi8(26);
  for (; i + 16 <= to; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + i));
    auto mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(v, ctrlZ), v)));
    for (; mask != 0; mask &= mask - 1) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(mask));
      if (EndsLine(data[at])) return at;
    }
  }
#endif
  return FindLineEndBytewise(data, i, to);
}

}  // namespace zenthor::platform
