// Turning a line as read from a collection file into its stored form, the
// loader's busiest step.
#pragma once

#include <cstddef>
#include <string_view>

namespace zenthor {

// Bytes of room AppendStoredLine may write beyond the text it appends.
inline constexpr std::size_t kStoredLineSlack = 32;

// Appends line to out[outLength...] in its stored form: tabs become blanks,
// leading and trailing blanks go, runs of blanks become one, and blanks next
// to a period go. Returns the length the line has with only its blanks
// collapsed (what the limit of a game's text counts). out must have room for
// line.size() + kStoredLineSlack more bytes.
std::size_t AppendStoredLine(std::string_view line, char* out, std::size_t& outLength);

// Bytes after the line that AppendStoredLineReadAhead may read.
inline constexpr std::size_t kStoredLineReadAhead = 32;

// The same, for a line followed by at least kStoredLineReadAhead readable
// bytes (as a text file reader's lines are): a little faster, and 32 bytes at
// a time where the processor has AVX2.
std::size_t AppendStoredLineReadAhead(std::string_view line, char* out, std::size_t& outLength);

// Its pass of 16 bytes at a time alone (what processors without AVX2 use), for
// tests.
std::size_t AppendStoredLineReadAhead16(std::string_view line, char* out, std::size_t& outLength);

// The same, one character at a time (the reference for the above).
std::size_t AppendStoredLineScalar(std::string_view line, char* out, std::size_t& outLength);

}  // namespace zenthor
