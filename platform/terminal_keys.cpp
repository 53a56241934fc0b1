#include "platform/terminal_keys.h"

#include <cerrno>
#include <csignal>
#include <poll.h>
#include <string>
#include <utility>
#include <unistd.h>

#include "platform/console.h"

namespace zenthor::platform {

namespace {

// How long the rest of an escape sequence may take to arrive: a terminal
// sends it at once, while Escape alone is followed by nothing.
constexpr int kSequenceWaitMs = 50;
constexpr std::size_t kLongestSequence = 16;
constexpr unsigned char kEscape = 0x1B;

// Whether a byte of standard input comes within the wait, in milliseconds.
bool InputWithin(int waitMs) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = 0;
  do {
    ready = ::poll(&input, 1, waitMs);
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

KeyKind ArrowKey(char final) {
  switch (final) {
    case 'A': return KeyKind::kUp;
    case 'B': return KeyKind::kDown;
    case 'C': return KeyKind::kRight;
    case 'D': return KeyKind::kLeft;
    case 'H': return KeyKind::kHome;
    case 'F': return KeyKind::kEnd;
    default: return KeyKind::kOther;
  }
}

}  // namespace

KeyKind EscapeSequenceKey(std::string_view afterEscape) {
  if (afterEscape.size() < 2 || (afterEscape[0] != '[' && afterEscape[0] != 'O')) return KeyKind::kOther;
  const char final = afterEscape.back();
  if (final != '~') return ArrowKey(final);
  const std::string_view number = afterEscape.substr(1, afterEscape.find_first_of(";~") - 1);
  if (number == "1" || number == "7") return KeyKind::kHome;
  if (number == "4" || number == "8") return KeyKind::kEnd;
  return KeyKind::kOther;
}

KeyByKeyInput::KeyByKeyInput() {
  if (::isatty(STDIN_FILENO) != 1 || ::isatty(STDOUT_FILENO) != 1) return;
  if (::tcgetattr(STDIN_FILENO, &saved_) != 0) return;
  active_ = true;
  Apply();
}

KeyByKeyInput::~KeyByKeyInput() {
  if (active_) Restore();
}

void KeyByKeyInput::Apply() const {
  termios keys = saved_;
  // The signal keys are read as bytes and raised by Next, so that the
  // terminal is restored before the program stops or ends.
  keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  keys.c_cc[VMIN] = 1;
  keys.c_cc[VTIME] = 0;
  ::tcsetattr(STDIN_FILENO, TCSANOW, &keys);
}

void KeyByKeyInput::Restore() const { ::tcsetattr(STDIN_FILENO, TCSANOW, &saved_); }

KeyKind KeyByKeyInput::ReadEscapeSequence() const {
  std::string sequence;
  for (;;) {
    const int c = InputWithin(kSequenceWaitMs) ? ConsoleReadByte() : -1;
    if (c < 0) return sequence.empty() ? KeyKind::kOther : EscapeSequenceKey(sequence);
    sequence.push_back(static_cast<char>(c));
    // "O" and "[" open a sequence; a byte from "@" to "~" after them ends it.
    const bool ends = sequence.size() >= 2 && c >= 0x40 && c <= 0x7E;
    if (ends || sequence.size() >= kLongestSequence || (sequence.size() == 1 && c != '[' && c != 'O')) {
      return EscapeSequenceKey(sequence);
    }
  }
}

Key KeyByKeyInput::Next() {
  ConsoleFlush();
  const int c = ConsoleReadByte();
  if (c < 0) return {KeyKind::kEndOfInput};
  const auto byte = static_cast<unsigned char>(c);
  if (saved_.c_lflag & ISIG) {
    const std::pair<int, int> kSignalKeys[] = {{VINTR, SIGINT}, {VQUIT, SIGQUIT}, {VSUSP, SIGTSTP}};
    for (const auto& [keyIndex, signalNumber] : kSignalKeys) {
      if (byte != saved_.c_cc[keyIndex] || saved_.c_cc[keyIndex] == _POSIX_VDISABLE) continue;
      Restore();
      ::raise(signalNumber);
      Apply();  // continued after a stop
      return {KeyKind::kOther};
    }
  }
  if (byte == kEscape) return {ReadEscapeSequence()};
  if (byte == '\n' || byte == '\r') return {KeyKind::kEnter};
  if (byte == saved_.c_cc[VEOF]) return {KeyKind::kEndOfInput};
  if (byte == saved_.c_cc[VERASE] || byte == 0x7F || byte == 0x08) return {KeyKind::kErase};
  if (byte < 0x20) return {KeyKind::kOther};
  return {KeyKind::kText, static_cast<char>(byte)};
}

}  // namespace zenthor::platform
