// The working storage of one main cycle, created at its start in the order of
// the members below and released at its end in reverse order.
#pragma once

#include <memory>

#include "shell/error_reporting.h"
#include "viewer/boardlist.h"

namespace zenthor {

struct CycleStorage {
  ErrorReporter reporter;
  // The positions of the game shown last, handed to the board viewer; zero
  // bytes at the start of each cycle.
  std::unique_ptr<BoardList> boards = std::make_unique<BoardList>();
};

}  // namespace zenthor
