// Makes writes fail after a number of bytes, without root: the process's
// file size limit (RLIMIT_FSIZE). A write that would make any file longer
// than the limit writes what fits and then fails (EFBIG, a write error to the
// program); SIGXFSZ, which would end the process instead, is ignored. Both
// pass on to a program started afterwards, so a test calls this in a child
// process (a death test, or between fork and exec).
#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <csignal>

namespace zenthor::testing_support {

inline bool LimitFileSize(off_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit limit{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
  return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

}  // namespace zenthor::testing_support
