// The block pass of the stored form 32 bytes at a time, for processors with
// AVX2, and with the AVX-512 byte compression where they have it; built on
// x86-64 only (ZENTHOR_STORED_LINE_AVX2 is then defined).
#pragma once

#include <cstddef>

namespace zenthor {

// Appends in[start, end) (a line without its leading and trailing blanks,
// followed by at least 32 readable bytes) to out[outLength...] in its stored
// form, as AppendStoredLine does; out needs room for 32 bytes beyond it.
// False, with outLength unchanged, when the line holds a tab or a run of
// blanks. The caller checks that the processor has AVX2.
bool AppendStoredBlocksAvx2(const char* in, std::size_t start, std::size_t end, char* out, std::size_t& outLength);

// The same, for processors that also have AVX512BW, AVX512VL and
// AVX512_VBMI2 (the caller checks).
bool AppendStoredBlocksVbmi2(const char* in, std::size_t start, std::size_t end, char* out, std::size_t& outLength);

}  // namespace zenthor
