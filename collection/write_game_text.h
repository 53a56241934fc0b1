// Writing one stored game back to a text file.
#pragma once

#include "platform/text_file.h"

namespace zenthor {

// Appends the stored game text to an open file: a line end, the text with CR
// LF line ends (and an empty line between the last tag pair and move 1 when
// the text has none there), a line end. A failed write ends the run.
void WriteGameText(platform::TextFileWriter& file, const char* text);

}  // namespace zenthor
