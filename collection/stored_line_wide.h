// The 32-bytes-at-a-time pass of the stored form, shared by the files that
// build it for particular processors (each compiled with the instructions it
// needs; see stored_line_avx2.h). Everything here is inline and has internal
// linkage, so that each file keeps its own copy.
#pragma once

#include <immintrin.h>

#include <cstddef>
#include <cstdint>

namespace zenthor {
namespace {

// Where the pass stands in a line: the output position and what the
// character before the next block was.
struct WideState {
  std::size_t o;
  std::uint32_t blankBefore = 0;   // 1 when it was a blank
  std::uint32_t periodBefore = 0;  // 1 when it was a period
};

// Appends the first n (1 to 32) characters of the block at blockStart (32
// bytes readable), whose character after them is next, leaving out the blanks
// next to a period: compact(v, blockStart, n, drop, out, o) writes the block v
// without the places set in drop. False when the block holds a tab or a run of
// blanks.
template <typename Compact>
[[gnu::always_inline]] inline bool AppendWideBlock(const char* blockStart, unsigned n, char next, char* out,
                                                   WideState& state, Compact compact) {
  const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(blockStart));
  const std::uint32_t valid = n >= 32 ? 0xFFFFFFFFU : (1U << n) - 1;
  const auto mask = [&](char c) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8(c)))) & valid;
  };
  const std::uint32_t blanks = mask(' ');
  if (mask('\t') != 0 || (blanks & ((blanks << 1) | state.blankBefore)) != 0) return false;
  const std::uint64_t periods = mask('.') | (next == '.' ? std::uint64_t{1} << n : 0U);
  const auto drop = static_cast<std::uint32_t>(blanks & ((periods << 1) | state.periodBefore | (periods >> 1)));
  state.blankBefore = blanks >> 31;
  state.periodBefore = static_cast<std::uint32_t>(periods >> 31) & 1U;
  if (drop == 0) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + state.o), v);
    state.o += n;
  } else {
    compact(v, blockStart, n, drop, out, state.o);
  }
  return true;
}

// The pass over a line in[start, end) (followed by at least 32 readable bytes),
// as AppendStoredBlocksAvx2 describes.
template <typename Compact>
[[gnu::always_inline]] inline bool AppendStoredBlocksWide(const char* in, std::size_t start, std::size_t end,
                                                          char* out, std::size_t& outLength, Compact compact) {
  WideState state{outLength};
  std::size_t i = start;
  // The character after a block may be read, the line being followed by
  // readable bytes; a blank in a block's last place is inner when it counts.
  for (; i + 32 <= end; i += 32) {
    if (!AppendWideBlock(in + i, 32, in[i + 32], out, state, compact)) return false;
  }
  if (i < end) {  // the last few characters, loaded whole; the line's last is no blank
    if (!AppendWideBlock(in + i, static_cast<unsigned>(end - i), '\0', out, state, compact)) return false;
  }
  outLength = state.o;
  return true;
}

}  // namespace
}  // namespace zenthor
