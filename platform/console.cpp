#include "platform/console.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zenthor::platform {

namespace {

// Whether the last character written to the terminal ended a line, as far as
// this copy of the console knows: typed lines end with the Enter the terminal
// echoed.
bool atLineStart = true;

// The text written since the last line end (the pending prompt), at most a
// line's worth, for the line editor to show as its prompt.
constexpr std::size_t kMaxPromptLength = 1024;
std::string lineSoFar;

// The program's line editor, when it has one.
TerminalLineReader terminalReader = nullptr;

bool IsTerminal(int fd) { return ::isatty(fd) == 1; }

// A failed write to standard output ends the run: a script capturing the
// output must not take a cut or empty file for success.
[[noreturn]] void OutputFailed(int error) {
  std::fprintf(stderr, "zenthor: could not write to standard output: %s\n", std::strerror(error));
  std::fflush(stderr);
  std::exit(kOutputFailedStatus);
}

}  // namespace

int ConsoleReadByte() {
  unsigned char byte = 0;
  for (;;) {
    const ssize_t got = ::read(STDIN_FILENO, &byte, 1);
    if (got == 1) return byte;
    if (got < 0 && errno == EINTR) continue;
    return -1;
  }
}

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
  if (text.empty()) return;
  std::fwrite(text.data(), 1, text.size(), stdout);
  atLineStart = text.back() == '\n';
  const std::size_t lineEnd = text.rfind('\n');
  if (lineEnd != std::string_view::npos) {
    lineSoFar.assign(text.substr(lineEnd + 1));
  } else {
    lineSoFar.append(text);
  }
  if (lineSoFar.size() > kMaxPromptLength) lineSoFar.clear();
}

void ConsoleWriteLine(std::string_view text) {
  ConsoleWrite(text);
  ConsoleWrite("\n");
}

bool ConsoleAtLineStart() { return atLineStart; }

void ConsoleFlush() {
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) OutputFailed(errno != 0 ? errno : EIO);
}

void ConsoleEndInput() {
  if (!IsTerminal(STDIN_FILENO)) return;
  const int nothing = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (nothing < 0) return;
  ::dup2(nothing, STDIN_FILENO);
  ::close(nothing);
}

void ConsoleUseTerminalReader(TerminalLineReader reader) { terminalReader = reader; }

namespace {

// A line typed with the line editor. The prompt already on the screen is
// written again by the editor from the line's start, so that it can redraw
// the whole line as the reply is edited.
std::optional<std::string> ReadEditedLine(std::size_t maxLength) {
  // Control characters (the bell) take no room on the line and are not
  // to be sent twice.
  std::string prompt;
  for (const char c : lineSoFar) {
    if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) prompt.push_back(c);
  }
  std::fputc('\r', stdout);
  ConsoleFlush();
  std::optional<std::string> line = terminalReader(prompt, maxLength);
  if (!line) {
    ConsoleEndInput();
    return std::nullopt;
  }
  atLineStart = true;
  lineSoFar.clear();
  return line;
}

}  // namespace

std::optional<std::string> ConsoleTryReadLine(std::size_t maxLength) {
  ConsoleFlush();
  const bool fromTerminal = IsTerminal(STDIN_FILENO);
  if (terminalReader != nullptr && fromTerminal && IsTerminal(STDOUT_FILENO)) return ReadEditedLine(maxLength);
  std::string line;
  bool sawAnything = false;
  for (;;) {
    const int c = ConsoleReadByte();
    if (c < 0) {
      if (!sawAnything) {
        ConsoleEndInput();
        return std::nullopt;
      }
      break;
    }
    sawAnything = true;
    if (c == '\n') {
      if (fromTerminal) atLineStart = true;
      break;
    }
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
  if (!atLineStart && IsTerminal(STDOUT_FILENO)) ConsoleWrite("\n");
  ConsoleFlush();
  std::exit(status);
}

}  // namespace zenthor::platform
