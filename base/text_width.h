// Widths of texts in columns, for fields that are cut or filled to a width.
//
// A text that is valid UTF-8 and not plain ASCII is counted in characters
// (whole UTF-8 sequences), so that names such as "Müller" line up and no
// character is split. Every other text (ASCII, or 8-bit text in another
// character set) is counted in bytes, one byte a column, as it always was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zenthor {

// True when text is well-formed UTF-8 (no overlong forms, no surrogates,
// nothing beyond U+10FFFF); true for ASCII and for "".
bool IsValidUtf8(std::string_view text);

// The number of columns text takes: characters for UTF-8, else bytes.
std::size_t TextWidth(std::string_view text);

// The start of text that takes at most width columns.
std::string_view CutToWidth(std::string_view text, std::size_t width);

// text cut to width columns and filled with blanks to exactly width columns.
std::string FitToWidth(std::string_view text, std::size_t width);
// The same with text first cut to keep columns (at most width).
std::string FitToWidth(std::string_view text, std::size_t keep, std::size_t width);

// The first maxBytes bytes of text; when that would end inside a UTF-8
// character of a text that is UTF-8 up to there, the cut moves back to the
// character's start.
std::string_view CutBytesAtCharacter(std::string_view text, std::size_t maxBytes);

}  // namespace zenthor
