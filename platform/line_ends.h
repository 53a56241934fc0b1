// Finding where a line of text ends: the first LF, CR, Ctrl-Z or 0 byte. The
// text file reader's busiest step, so it looks at many bytes at a time.
#pragma once

#include <cstddef>

namespace zenthor::platform {

// A pass that gives the offset of the first LF, CR, Ctrl-Z or 0 byte in
// data[from, to), or to.
using LineEndFinder = std::size_t (*)(const char* data, std::size_t from, std::size_t to);

// The passes: one byte at a time, and 16 at a time (on processors with
// SSE2, otherwise one at a time), which a reader uses.
std::size_t FindLineEndBytewise(const char* data, std::size_t from, std::size_t to);
std::size_t FindLineEnd16(const char* data, std::size_t from, std::size_t to);

}  // namespace zenthor::platform
