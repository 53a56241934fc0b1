/*
 * Writes one line to standard error, flushing standard output first so the two stay in order.
 */
#include "platform/diagnostics.h"

#include <cstdio>

#include "platform/console.h"

namespace zenthor::platform {

void WriteDiagnosticLine(std::string_view line) {
  ConsoleFlush();
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace zenthor::platform
