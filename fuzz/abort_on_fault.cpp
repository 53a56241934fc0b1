// The robustness harnesses' version of the rules' fault report: abort at once,
// so that a fuzzer or a corpus run sees any game text that reaches a state the
// rules treat as impossible.
#include <cstdio>
#include <cstdlib>

#include "rules/internal_fault.h"

namespace zenthor {

void ReportRulesFault(ErrorReporter&, std::string_view message, std::int32_t number, std::int32_t reference) {
  std::fprintf(stderr, "rules fault: %.*s #%d %d\n", static_cast<int>(message.size()), message.data(),
               static_cast<int>(number), static_cast<int>(reference));
  std::abort();
}

}  // namespace zenthor
