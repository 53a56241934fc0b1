// Runs a piece of console dialogue in a test: standard input is read from a
// given text and standard output is collected, both through temporary files
// put in place of file descriptors 0 and 1 for the life of the object.
#pragma once

#include <cstdio>
#include <string>
#include <unistd.h>

namespace zenthor::testing_support {

// The whole content of a capture's temporary file, read from its start.
inline std::string ReadCapturedFile(std::FILE* file) {
  std::string text;
  ::lseek(::fileno(file), 0, SEEK_SET);
  char buffer[4096];
  for (ssize_t got; (got = ::read(::fileno(file), buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

class ConsoleCapture {
 public:
  explicit ConsoleCapture(const std::string& input) {
    std::fflush(stdout);
    savedIn_ = ::dup(STDIN_FILENO);
    savedOut_ = ::dup(STDOUT_FILENO);
    in_ = std::tmpfile();
    out_ = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in_);
    std::fflush(in_);
    ::lseek(::fileno(in_), 0, SEEK_SET);
    ::dup2(::fileno(in_), STDIN_FILENO);
    ::dup2(::fileno(out_), STDOUT_FILENO);
  }

  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  ~ConsoleCapture() {
    Restore();
    std::fclose(in_);
    std::fclose(out_);
  }

  // Everything written so far; ends the capture.
  std::string Output() {
    Restore();
    return ReadCapturedFile(out_);
  }

 private:
  void Restore() {
    if (savedOut_ < 0) return;
    std::fflush(stdout);
    ::dup2(savedIn_, STDIN_FILENO);
    ::dup2(savedOut_, STDOUT_FILENO);
    ::close(savedIn_);
    ::close(savedOut_);
    savedIn_ = savedOut_ = -1;
  }

  int savedIn_ = -1;
  int savedOut_ = -1;
  std::FILE* in_ = nullptr;
  std::FILE* out_ = nullptr;
};

}  // namespace zenthor::testing_support
