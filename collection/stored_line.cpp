#include "collection/stored_line.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#if defined(ZENTHOR_STORED_LINE_AVX2)
#include "collection/stored_line_avx2.h"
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

// Where the fast pass stands in a line: the output position and what the
// character before the next block was.
struct BlockState {
  std::size_t o;
  unsigned blankBefore = 0;   // 1 when it was a blank
  unsigned periodBefore = 0;  // 1 when it was a period
};

// Appends the first n (1 to 16) characters of the block v, whose
// character after them is next, leaving out the blanks next to a period.
// False, with nothing written, when the block holds a tab or a run of blanks.
[[gnu::always_inline]] inline bool AppendBlock(__m128i v, unsigned n, char next, char* out, BlockState& state) {
  const unsigned valid = n >= 16 ? 0xFFFFU : (1U << n) - 1;
  const auto mask = [&](char c) {
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8(c)))) & valid;
  };
  const unsigned blanks = mask(' ');
  if (mask('\t') != 0 || (blanks & ((blanks << 1) | state.blankBefore)) != 0) return false;
  const unsigned periods = mask('.') | (next == '.' ? 1U << n : 0U);
  const unsigned drop = blanks & ((periods << 1) | state.periodBefore | (periods >> 1));
  state.blankBefore = (blanks >> 15) & 1U;
  state.periodBefore = (periods >> 15) & 1U;
  if (drop == 0) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + state.o), v);
    state.o += n;
    return true;
  }
  // The pieces between dropped blanks, each written 16 bytes wide from a copy
  // of the block (the excess is overwritten by what follows).
  alignas(16) char block[32] = {};
  _mm_store_si128(reinterpret_cast<__m128i*>(block), v);
  unsigned from = 0;
  for (unsigned rest = drop; rest != 0; rest &= rest - 1) {
    const auto at = static_cast<unsigned>(__builtin_ctz(rest));
    std::memcpy(out + state.o, block + from, 16);
    state.o += at - from;
    from = at + 1;
  }
  std::memcpy(out + state.o, block + from, 16);
  state.o += n - from;
  return true;
}

// Lines without tabs or runs of blanks (nearly all) are copied 16 bytes at a
// time; only the blanks next to periods are left out. Any other line goes
// through the one-character-at-a-time pass. With readAhead, the 16 bytes after
// the line may be read, so that its last block is loaded whole too.
[[gnu::always_inline]] inline std::size_t AppendStoredLineBlocks(std::string_view line, char* out, std::size_t& outLength, bool readAhead) {
  const char* in = line.data();
  const auto [start, end] = TrimBlanks(line);
  BlockState state{outLength};
  std::size_t i = start;
  for (; i + 16 <= end; i += 16) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    // A blank in the block's last place is inner, so the character after it
    // is in the line.
    const char next = i + 16 < end ? in[i + 16] : '\0';
    if (!AppendBlock(v, 16, next, out, state)) return AppendStoredLineScalar(line, out, outLength);
  }
  if (i < end) {  // the last few characters; the line's last is no blank
    __m128i v;
    if (readAhead) {
      v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
    } else {
      alignas(16) char tail[16] = {};
      std::memcpy(tail, in + i, end - i);
      v = _mm_load_si128(reinterpret_cast<const __m128i*>(tail));
    }
    if (!AppendBlock(v, static_cast<unsigned>(end - i), '\0', out, state)) {
      return AppendStoredLineScalar(line, out, outLength);
    }
  }
  outLength = state.o;
  return end - start;
}

}  // namespace

std::size_t AppendStoredLine(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineBlocks(line, out, outLength, false);
}

std::size_t AppendStoredLineReadAhead16(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineBlocks(line, out, outLength, true);
}

#if defined(ZENTHOR_STORED_LINE_AVX2)

std::size_t AppendStoredLineReadAheadAvx2(std::string_view line, char* out, std::size_t& outLength) {
  const auto [start, end] = TrimBlanks(line);
  if (AppendStoredBlocksAvx2(line.data(), start, end, out, outLength)) return end - start;
  return AppendStoredLineScalar(line, out, outLength);
}

std::size_t AppendStoredLineReadAheadVbmi2(std::string_view line, char* out, std::size_t& outLength) {
  const auto [start, end] = TrimBlanks(line);
  if (AppendStoredBlocksVbmi2(line.data(), start, end, out, outLength)) return end - start;
  return AppendStoredLineScalar(line, out, outLength);
}

bool StoredLineAvx2Available() { return __builtin_cpu_supports("avx2"); }

bool StoredLineVbmi2Available() {
  return StoredLineAvx2Available() && __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
         __builtin_cpu_supports("avx512vbmi2");
}

#else

std::size_t AppendStoredLineReadAheadAvx2(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineReadAhead16(line, out, outLength);
}

std::size_t AppendStoredLineReadAheadVbmi2(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineReadAhead16(line, out, outLength);
}

bool StoredLineAvx2Available() { return false; }
bool StoredLineVbmi2Available() { return false; }

#endif

#else

std::size_t AppendStoredLine(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineScalar(line, out, outLength);
}

std::size_t AppendStoredLineReadAhead16(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineScalar(line, out, outLength);
}

std::size_t AppendStoredLineReadAheadAvx2(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineScalar(line, out, outLength);
}

std::size_t AppendStoredLineReadAheadVbmi2(std::string_view line, char* out, std::size_t& outLength) {
  return AppendStoredLineScalar(line, out, outLength);
}

bool StoredLineAvx2Available() { return false; }
bool StoredLineVbmi2Available() { return false; }

#endif

StoredLinePass BestStoredLineReadAhead() {
  if (StoredLineVbmi2Available()) return AppendStoredLineReadAheadVbmi2;
  if (StoredLineAvx2Available()) return AppendStoredLineReadAheadAvx2;
  return AppendStoredLineReadAhead16;
}

}  // namespace zenthor
