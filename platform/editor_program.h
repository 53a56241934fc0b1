// Which program edits a text file for the user, as this system's desktop
// offers it.
#pragma once

#include <string>
#include <vector>

namespace zenthor::platform {

struct EditorProgram {
  std::vector<std::string> command;  // the program and its own arguments; the file name goes after them
  bool wait = false;                 // it shares the terminal: wait until it ends
  std::string name;                  // what messages call it
  bool startable = true;             // false: a terminal editor with no terminal to run in
};

// ZENTHOR_EDITOR when set (a program name or path, started on its own); else
// on a desktop session (DISPLAY or WAYLAND_DISPLAY set) "xdg-open", started on
// its own, when it is on PATH; else VISUAL or EDITOR or "vi", run in the
// terminal and waited for, which is possible only when standard input and
// output are a terminal (so a minimal desktop, or a display forwarded over
// ssh, still gets the terminal editor).
// ZENTHOR_EDITOR, VISUAL and EDITOR are split into words at blanks, the first
// being the program and the rest its own arguments.
EditorProgram ChooseEditorProgram();

}  // namespace zenthor::platform
