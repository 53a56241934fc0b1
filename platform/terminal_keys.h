// Keys typed at a terminal, each as it is pressed, for a prompt that acts on
// single keys (the arrow keys) and still takes typed lines.
#pragma once

#include <string_view>
#include <termios.h>

namespace zenthor::platform {

enum class KeyKind {
  kText,        // a character to type (Key::text)
  kEnter,
  kErase,       // Backspace
  kEndOfInput,  // Ctrl-D, or the input has ended
  kLeft,
  kRight,
  kUp,
  kDown,
  kHome,
  kEnd,
  kOther,  // any other key or control character
};

struct Key {
  KeyKind kind = KeyKind::kOther;
  char text = 0;
};

// The key a terminal's escape sequence stands for, from the bytes after its
// ESC: "[C" or "OC" Right, "[1;5C" (with a modifier) Right too, "[H", "[1~"
// and "[7~" Home, "[F", "[4~" and "[8~" End; kOther for anything else.
KeyKind EscapeSequenceKey(std::string_view afterEscape);

// While it lives, standard input gives each key as it is pressed, without
// the terminal's echo; the terminal's settings are restored at its end. The
// interrupt, quit and suspend keys still act as they do on the terminal.
// Only when standard input and output are both a terminal (active()):
// otherwise nothing changes and the input is read as lines.
class KeyByKeyInput {
 public:
  KeyByKeyInput();
  ~KeyByKeyInput();
  KeyByKeyInput(const KeyByKeyInput&) = delete;
  KeyByKeyInput& operator=(const KeyByKeyInput&) = delete;

  bool active() const { return active_; }
  // The next key (output is flushed first).
  Key Next();

 private:
  void Restore() const;
  void Apply() const;
  KeyKind ReadEscapeSequence() const;

  bool active_ = false;
  termios saved_{};
};

}  // namespace zenthor::platform
