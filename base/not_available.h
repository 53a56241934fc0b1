// The answer of a command that this version does not offer yet.
#pragma once

#include "platform/console.h"

namespace zenthor {

inline void NotAvailableYet() {
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(" This option is not available yet");
}

}  // namespace zenthor
