#include "platform/console.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

namespace zenthor::platform {

void ConsoleOpen() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) != -1) continue;
    const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
      ::dup2(opened, fd);
      ::close(opened);
    }
  }
}

void ConsoleWrite(std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), stdout);
}

void ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  std::fputc('\n', stdout);
}

void ConsoleFlush() { std::fflush(stdout); }

namespace {

// One byte of standard input, or -1 at end of input (or on a read error).
int ReadByte() {
  unsigned char byte = 0;
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return -1;
  }
}

}  // namespace

std::optional<std::string> ConsoleTryReadLine(std::size_t maxLength) {
  ConsoleFlush();
  std::string line;
  bool sawAnything = false;
  for (;;) {
    const int c = ReadByte();
    if (c < 0) {
      if (!sawAnything) return std::nullopt;
      break;
    }
    sawAnything = true;
    if (c == '\n') break;
    if (line.size() < maxLength) line.push_back(static_cast<char>(c));
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::string ConsoleReadLine(std::size_t maxLength) {
  std::optional<std::string> line = ConsoleTryReadLine(maxLength);
  if (!line) ConsoleExit(0);
  return *line;
}

void ConsoleExit(int status) {
  ConsoleFlush();
  std::exit(status);
}

}  // namespace zenthor::platform
