#include "search/game_text_matcher.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zenthor {

namespace {

// out := text with the letters a to z in upper case; 16 bytes at a time where
// the processor has SSE2 (every x86-64 one).
void FoldToUpper(const char* text, char* out, std::size_t size) {
  std::size_t i = 0;
#if defined(__SSE2__)
  // Bytes compare as signed, so those of 128 and above are never letters.
  const __m128i beforeA = _mm_set1_epi8('a' - 1);
  const __m128i afterZ = _mm_set1_epi8('z' + 1);
  const __m128i caseBit = _mm_set1_epi8('a' - 'A');
  for (; i + 16 <= size; i += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + i));
    const __m128i lower = _mm_and_si128(_mm_cmpgt_epi8(bytes, beforeA), _mm_cmplt_epi8(bytes, afterZ));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_sub_epi8(bytes, _mm_and_si128(lower, caseBit)));
  }
#endif
  for (; i < size; ++i) {
    const char c = text[i];
    out[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
  }
}

// needle occurs in haystack (both already folded). With SSE2, 16 places are
// tried at a time by their first and last characters, and only the places
// where both fit are compared in full.
bool Holds(std::string_view haystack, std::string_view needle) {
  const std::size_t n = haystack.size();
  const std::size_t m = needle.size();
  if (m == 0 || m > n) return false;
  const char* h = haystack.data();
  if (m == 1) return std::memchr(h, needle[0], n) != nullptr;
  std::size_t i = 0;
#if defined(__SSE2__)
  const __m128i first = _mm_set1_epi8(needle[0]);
  const __m128i last = _mm_set1_epi8(needle[m - 1]);
  for (; i + m - 1 + 16 <= n; i += 16) {
    const __m128i atFirst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i));
    const __m128i atLast = _mm_loadu_si128(reinterpret_cast<const __m128i*>(h + i + m - 1));
    unsigned candidates = static_cast<unsigned>(
        _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(atFirst, first), _mm_cmpeq_epi8(atLast, last))));
    while (candidates != 0) {
      const std::size_t at = i + static_cast<std::size_t>(__builtin_ctz(candidates));
      if (std::memcmp(h + at + 1, needle.data() + 1, m - 2) == 0) return true;
      candidates &= candidates - 1;
    }
  }
#endif
  for (; i + m <= n; ++i) {
    if (h[i] == needle[0] && std::memcmp(h + i, needle.data(), m) == 0) return true;
  }
  return false;
}

}  // namespace

std::string_view GameTextMatcher::Fold(std::string_view text) {
  if (folded_.size() < text.size()) folded_.resize(std::max(text.size(), folded_.size() * 2));
  FoldToUpper(text.data(), folded_.data(), text.size());
  return {folded_.data(), text.size()};
}

bool GameTextMatcher::Contains(std::string_view text, std::string_view upperNeedle) {
  if (upperNeedle.empty()) return false;
  return Holds(Fold(text), upperNeedle);
}

bool GameTextMatcher::Satisfies(std::string_view text, FindExpression& expression) {
  const std::string_view folded = Fold(text);
  for (int k = 0; k < expression.count; ++k) {
    FindKeyword& keyword = expression.keywords[static_cast<std::size_t>(k)];
    keyword.found = Holds(folded, keyword.text);
  }
  return EvaluateFindExpression(expression);
}

}  // namespace zenthor
