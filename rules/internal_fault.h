// The one way the chess rules report a state they treat as impossible (a side
// without a king, a writer asked for a half-move that is not in the history).
// Game text must never lead here; every path is a fatal report that ends the
// run through the ErrorReporter.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/error_reporting.h"

namespace zenthor {

// Hands the report to reporter.Report. Kept in a file of its own so that the
// robustness harnesses can link a version that aborts at once instead.
[[noreturn]] void ReportRulesFault(ErrorReporter& reporter, std::string_view message, std::int32_t number,
                                   std::int32_t reference);

}  // namespace zenthor
