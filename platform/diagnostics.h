// Lines for the user on standard error: warnings about settings and notes
// that go beside the console's own reports, which scripts capturing the
// console's output do not take in.
#pragma once

#include <string_view>

namespace zenthor::platform {

// Writes line and a line end to standard error, after sending on what the
// console has written so far, so that on a terminal it stands where it
// belongs.
void WriteDiagnosticLine(std::string_view line);

}  // namespace zenthor::platform
