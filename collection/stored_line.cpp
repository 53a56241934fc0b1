#include "collection/stored_line.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zenthor {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::size_t AppendStoredLineScalar(std::string_view line, char* out, std::size_t& outLength) {
  std::size_t o = outLength;
  const std::size_t lineStart = o;
  std::size_t collapsed = 0;
  bool pendingBlank = false;
  for (const char c : line) {
    if (IsBlank(c)) {
      pendingBlank = o > lineStart;
      continue;
    }
    if (pendingBlank) {
      ++collapsed;
      if (c != '.' && out[o - 1] != '.') out[o++] = ' ';  // a blank next to a period goes
      pendingBlank = false;
    }
    out[o++] = c;
    ++collapsed;
  }
  outLength = o;
  return collapsed;
}

#if defined(__SSE2__)

// Lines without tabs or runs of blanks (nearly all) are copied 16 bytes at a
// time; only the blanks next to periods are left out. Any other line goes
// through the one-character-at-a-time pass.
std::size_t AppendStoredLine(std::string_view line, char* out, std::size_t& outLength) {
  const char* in = line.data();
  std::size_t start = 0;
  std::size_t end = line.size();
  while (start < end && IsBlank(in[start])) ++start;
  while (end > start && IsBlank(in[end - 1])) --end;
  std::size_t o = outLength;
  const __m128i blank = _mm_set1_epi8(' ');
  const __m128i tab = _mm_set1_epi8('\t');
  const __m128i period = _mm_set1_epi8('.');
  std::size_t i = start;
  for (; i + 16 <= end; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    const unsigned blanks = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, blank)));
    const unsigned tabs = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, tab)));
    const unsigned periods = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, period)));
    const unsigned blankBefore = (i > start && in[i - 1] == ' ') ? 1U : 0U;
    if (tabs != 0 || (blanks & ((blanks << 1) | blankBefore)) != 0) return AppendStoredLineScalar(line, out, outLength);
    const unsigned periodBefore = (i > start && in[i - 1] == '.') ? 1U : 0U;
    const unsigned periodAfter = (i + 16 < end && in[i + 16] == '.') ? 0x8000U : 0U;
    const unsigned drop = blanks & ((periods << 1) | periodBefore | (periods >> 1) | periodAfter) & 0xFFFFU;
    if (drop == 0) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + o), v);
      o += 16;
      continue;
    }
    // The pieces between dropped blanks, each written 16 bytes wide from a
    // copy of the block (the excess is overwritten by what follows).
    alignas(16) char block[32] = {};
    _mm_store_si128(reinterpret_cast<__m128i*>(block), v);
    unsigned from = 0;
    for (unsigned rest = drop; rest != 0; rest &= rest - 1) {
      const auto at = static_cast<unsigned>(__builtin_ctz(rest));
      std::memcpy(out + o, block + from, 16);
      o += at - from;
      from = at + 1;
    }
    std::memcpy(out + o, block + from, 16);
    o += 16 - from;
  }
  for (; i < end; ++i) {
    const char c = in[i];
    const bool inner = i > start;
    if (c == '\t' || (c == ' ' && inner && in[i - 1] == ' ')) return AppendStoredLineScalar(line, out, outLength);
    const bool drop = c == ' ' && (in[i - 1] == '.' || in[i + 1] == '.');  // inner blanks have both neighbours
    out[o] = c;
    o += drop ? 0 : 1;
  }
  outLength = o;
  return end - start;
}

#else

std::size_t AppendStoredLine(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineScalar(line, out, outLength);
}

#endif

}  // namespace zenthor
