/*
 * Writes trace lines to standard error, timed in milliseconds from the Tracer's construction;
 * FromEnvironment enables it only when MORVANE_TRACE is exactly "1".
 */
#include "viewer/tracer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace zenthor::viewer {

Tracer::Tracer(bool enabled) : enabled_(enabled), start_(std::chrono::steady_clock::now()) {}

Tracer Tracer::FromEnvironment() {
  const char* value = std::getenv("MORVANE_TRACE");
  return Tracer(value != nullptr && std::string_view(value) == "1");
}

void Tracer::operator()(std::string_view event) const {
  if (!enabled_) return;
  const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start_;
  // %.*s prints the view by its length, since a string_view need not end in a null.
  std::fprintf(stderr, "morvane +%.3f ms: %.*s\n", elapsed.count(), static_cast<int>(event.size()), event.data());
  std::fflush(stderr);
}

}  // namespace zenthor::viewer
