// The "Next:" display of the stepping position search: a window of about 40
// characters of the searched line around the half-move searched next, with
// that move labelled ('.. Nf3 Nc6 3.Bb5 a6 ..').
#pragma once

#include <string>
#include <string_view>

namespace zenthor {

// The line text ('e4 e5 Nf3', one blank between moves) with its blanks from
// the second character on made markers: the k-th blank becomes the byte
// 128 + k (mod 256). The 128th blank becomes a 0 byte, which ends the text.
std::string MarkLineText(std::string_view lineText);

// The display for half-move b of a marked line text; empty when b is below 2
// or above 128, or when the line text does not reach half-move b.
std::string NextDisplay(std::string_view markedText, int b);

}  // namespace zenthor
