// The search for line ends 32 bytes at a time, for processors with AVX2;
// built on x86-64 only (ZENTHOR_TEXT_FILE_AVX2 is then defined).
#pragma once

#include <cstddef>

namespace zenthor::platform {

// Offset of the first LF, CR, Ctrl-Z or 0 byte in data[from, to), or to. The
// caller checks that the processor has AVX2.
std::size_t FindLineSpecialAvx2(const char* data, std::size_t from, std::size_t to);

}  // namespace zenthor::platform
