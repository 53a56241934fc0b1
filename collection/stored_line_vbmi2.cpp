// Compiled with AVX2 and the AVX-512 byte compression (BW, VL and VBMI2, on
// 256-bit registers) enabled: only intrinsics and builtins here, so that no shared
// inline function is emitted with instructions other processors lack.
#include "collection/stored_line_avx2.h"

#include "collection/stored_line_wide.h"

namespace zenthor {

bool AppendStoredBlocksVbmi2(const char* in, std::size_t start, std::size_t end, char* out, std::size_t& outLength) {
  // The kept characters moved together in one instruction.
  const auto compact = [](__m256i v, const char*, unsigned n, std::uint32_t drop, char* to, std::size_t& o) {
    const std::uint32_t keep = ~drop & (n >= 32 ? 0xFFFFFFFFU : (1U << n) - 1);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + o), _mm256_maskz_compress_epi8(keep, v));
    o += static_cast<unsigned>(__builtin_popcount(keep));
  };
  return AppendStoredBlocksWide(in, start, end, out, outLength, compact);
}

}  // namespace zenthor
