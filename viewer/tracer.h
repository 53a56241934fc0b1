// The viewer's event trace: with MORVANE_TRACE=1 in the environment, every
// change the user could see (mode, buttons, focus, what was redrawn, how the
// window closed) is written to standard error as one line,
//   morvane +12.345 ms: <event>
// timed from the start of the PASSBOARDS call. Tests and measurements read it;
// without the variable nothing is written.
#pragma once

#include <chrono>
#include <string_view>

namespace zenthor::viewer {

class Tracer {
 public:
  explicit Tracer(bool enabled);
  static Tracer FromEnvironment();

  bool enabled() const { return enabled_; }
  void operator()(std::string_view event) const;

 private:
  bool enabled_;
  std::chrono::steady_clock::time_point start_;
};

}  // namespace zenthor::viewer
