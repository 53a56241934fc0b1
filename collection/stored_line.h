// Turning a line as read from a collection file into its stored form, the
// loader's busiest step.
#pragma once

#include <cstddef>
#include <string_view>

namespace zenthor {

// Bytes of room the passes below may write beyond the text they append.
inline constexpr std::size_t kStoredLineSlack = 32;

// Bytes after the line that the passes below may read.
inline constexpr std::size_t kStoredLineReadAhead = 32;

// Appends line to out[outLength...] in its stored form: tabs become blanks,
// leading and trailing blanks go, runs of blanks become one, and blanks next
// to a period go. Returns the length the line has with only its blanks
// collapsed (what the limit of a game's text counts). The line must be
// followed by at least kStoredLineReadAhead readable bytes (as a text file
// reader's lines are), and out must have room for line.size() +
// kStoredLineSlack more bytes.
using StoredLinePass = std::size_t (*)(std::string_view line, char* out, std::size_t& outLength);

// The widest pass the processor offers; chosen once by a reader, not at
// every line.
StoredLinePass BestStoredLineReadAhead();

// The passes: 16 bytes at a time (or one at a time where the processor has
// no SSE2), and 32 at a time (only where StoredLineAvx2Available() is true).
std::size_t AppendStoredLineReadAhead16(std::string_view line, char* out, std::size_t& outLength);
std::size_t AppendStoredLineReadAheadAvx2(std::string_view line, char* out, std::size_t& outLength);
bool StoredLineAvx2Available();

// The same, one character at a time (the reference for the above; it needs
// no readable bytes after the line).
std::size_t AppendStoredLineScalar(std::string_view line, char* out, std::size_t& outLength);

}  // namespace zenthor
