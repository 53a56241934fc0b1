// Collects what a piece of code writes on standard error in a test, through a
// temporary file put in place of file descriptor 2 for the life of the object.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

#include "tests/support/console_capture.h"

namespace zenthor::testing_support {

class StderrCapture {
 public:
  StderrCapture() {
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    file_ = std::tmpfile();
    ::dup2(::fileno(file_), STDERR_FILENO);
  }

  StderrCapture(const StderrCapture&) = delete;
  StderrCapture& operator=(const StderrCapture&) = delete;

  ~StderrCapture() {
    Restore();
    std::fclose(file_);
  }

  // Everything written so far; ends the capture.
  std::string Output() {
    Restore();
    return ReadCapturedFile(file_);
  }

 private:
  void Restore() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
  }

  int saved_ = -1;
  std::FILE* file_ = nullptr;
};

}  // namespace zenthor::testing_support
