/*
 * Passes a rules fault's message, number and reference unchanged to the given reporter.
 */
#include "rules/internal_fault.h"

namespace zenthor {

void ReportRulesFault(ErrorReporter& reporter, std::string_view message, std::int32_t number,
                      std::int32_t reference) {
  reporter.Report(message, number, reference);
}

}  // namespace zenthor
