#include "collection/stored_line.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// The 32-bytes-at-a-time pass is built on x86-64 by GCC and Clang, for
// processors with AVX2 (chosen when the program runs): only its own functions
// are compiled for AVX2, so nothing shared is emitted with instructions other
// processors lack.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define ZENTHOR_STORED_LINE_AVX2 1
#define ZENTHOR_AVX2 __attribute__((target("avx2")))
#include <immintrin.h>
#endif

namespace zenthor {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The line's characters from its first to its last that is no blank or tab.
struct Trimmed {
  std::size_t start;
  std::size_t end;
};

[[maybe_unused, gnu::always_inline]] inline Trimmed TrimBlanks(std::string_view line) {
  std::size_t start = 0;
  std::size_t end = line.size();
  while (start < end && IsBlank(line[start])) ++start;
  while (end > start && IsBlank(line[end - 1])) --end;
  return {start, end};
}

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

namespace {

// Where a block pass stands in a line: the output position and what the
// character before the next block was.
struct BlockState {
  std::size_t o;
  std::uint32_t blankBefore = 0;   // 1 when it was a blank
  std::uint32_t periodBefore = 0;  // 1 when it was a period
};

// Which of a block's n characters (whose character after them is next) are
// blanks next to a period, to be left out; false when the block holds a tab
// or a run of blanks. blanks, tabs and periods have a bit per character of
// the block, which is width characters wide.
template <unsigned width>
[[gnu::always_inline]] inline bool BlanksToDrop(std::uint32_t blanks, std::uint32_t tabs, std::uint32_t periods,
                                                unsigned n, char next, BlockState& state, std::uint32_t& drop) {
  if (tabs != 0 || (blanks & ((blanks << 1) | state.blankBefore)) != 0) return false;
  // The period after the block counts for a blank in its last place.
  const std::uint64_t withNext = periods | (next == '.' ? std::uint64_t{1} << n : 0U);
  drop = static_cast<std::uint32_t>(blanks & ((withNext << 1) | state.periodBefore | (withNext >> 1)));
  state.blankBefore = (blanks >> (width - 1)) & 1U;
  state.periodBefore = (periods >> (width - 1)) & 1U;
  return true;
}

// Writes the first n characters of block (a copy of width bytes, with width
// bytes of room after every piece) to out without the places set in drop:
// the pieces between dropped blanks, each written width bytes wide (the
// excess is overwritten by what follows).
template <std::size_t width>
[[gnu::always_inline]] inline void CopyPieces(const char* block, unsigned n, std::uint32_t drop, char* out,
                                              std::size_t& o) {
  unsigned from = 0;
  for (std::uint32_t rest = drop; rest != 0; rest &= rest - 1) {
    const auto at = static_cast<unsigned>(__builtin_ctz(rest));
    std::memcpy(out + o, block + from, width);
    o += at - from;
    from = at + 1;
  }
  std::memcpy(out + o, block + from, width);
  o += n - from;
}

// Appends the first n (1 to 16) characters of the 16 bytes at blockStart,
// whose character after them is next, leaving out the blanks next to a
// period. False, with nothing written, when the block holds a tab or a run of
// blanks.
[[gnu::always_inline]] inline bool AppendBlock16(const char* blockStart, unsigned n, char next, char* out,
                                                 BlockState& state) {
  const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(blockStart));
  const std::uint32_t valid = n >= 16 ? 0xFFFFU : (1U << n) - 1;
  const auto mask = [&](char c) {
    return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c)))) & valid;
  };
  std::uint32_t drop = 0;
  if (!BlanksToDrop<16>(mask(' '), mask('\t'), mask('.'), n, next, state, drop)) return false;
  if (drop == 0) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + state.o), v);
    state.o += n;
  } else {
    CopyPieces<16>(blockStart, n, drop, out, state.o);
  }
  return true;
}

#if defined(ZENTHOR_STORED_LINE_AVX2)

// The places of the character c in v.
ZENTHOR_AVX2 inline std::uint32_t Places32(__m256i v, char c) {
  return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(c))));
}

// The same as AppendBlock16 for the first n (1 to 32) characters of 32
// bytes, on processors with AVX2.
ZENTHOR_AVX2 inline bool AppendBlock32(const char* blockStart, unsigned n, char next, char* out, BlockState& state) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blockStart));
  const std::uint32_t valid = n >= 32 ? 0xFFFFFFFFU : (1U << n) - 1;
  std::uint32_t drop = 0;
  if (!BlanksToDrop<32>(Places32(v, ' ') & valid, Places32(v, '\t') & valid, Places32(v, '.') & valid, n, next, state,
                        drop)) {
    return false;
  }
  if (drop == 0) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + state.o), v);
    state.o += n;
  } else {
    CopyPieces<32>(blockStart, n, drop, out, state.o);
  }
  return true;
}

#endif

// Lines without tabs or runs of blanks (nearly all) are copied a block of
// width bytes at a time by appendBlock; only the blanks next to periods are
// left out. Any other line goes through the one-character-at-a-time pass.
// The bytes after the line may be read, so that its last block is loaded
// whole too.
template <unsigned width, typename AppendBlockFn>
[[gnu::always_inline]] inline std::size_t AppendStoredLineBlocks(std::string_view line, char* out,
                                                                 std::size_t& outLength, AppendBlockFn appendBlock) {
  const char* in = line.data();
  const auto [start, end] = TrimBlanks(line);
  BlockState state{outLength};
  std::size_t i = start;
  // A blank in a block's last place is inner, so the character after it is
  // in the line.
  for (; i + width <= end; i += width) {
    if (!appendBlock(in + i, width, in[i + width], out, state)) return AppendStoredLineScalar(line, out, outLength);
  }
  if (i < end && !appendBlock(in + i, static_cast<unsigned>(end - i), '\0', out, state)) {
    return AppendStoredLineScalar(line, out, outLength);
  }
  outLength = state.o;
  return end - start;
}

}  // namespace

std::size_t AppendStoredLineReadAhead16(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineBlocks<16>(line, out, outLength, AppendBlock16);
}

#if defined(ZENTHOR_STORED_LINE_AVX2)

ZENTHOR_AVX2 std::size_t AppendStoredLineReadAheadAvx2(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineBlocks<32>(line, out, outLength, AppendBlock32);
}

bool StoredLineAvx2Available() { return __builtin_cpu_supports("avx2"); }

#else

std::size_t AppendStoredLineReadAheadAvx2(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineReadAhead16(line, out, outLength);
}

bool StoredLineAvx2Available() { return false; }

#endif

#else

std::size_t AppendStoredLineReadAhead16(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineScalar(line, out, outLength);
}

std::size_t AppendStoredLineReadAheadAvx2(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineScalar(line, out, outLength);
}

bool StoredLineAvx2Available() { return false; }

#endif

StoredLinePass BestStoredLineReadAhead() {
  return StoredLineAvx2Available() ? AppendStoredLineReadAheadAvx2 : AppendStoredLineReadAhead16;
}

}  // namespace zenthor
