/*
 * Picks the command that edits a file from environment variables, the desktop session and the
 * terminal, in a fixed order of preference.
 */
#include "platform/editor_program.h"

#include <cstdlib>
#include <sstream>
#include <unistd.h>

#include "platform/program_start.h"

namespace zenthor::platform {

namespace {

const char* NonEmptyVariable(const char* name) {
  const char* value = std::getenv(name);
  // An empty variable counts as unset.
  return (value != nullptr && *value != '\0') ? value : nullptr;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  // Splitting on whitespace does no quoting, so a path holding a blank becomes two words.
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

constexpr const char* kDesktopOpener = "xdg-open";

bool OnDesktop() { return NonEmptyVariable("DISPLAY") != nullptr || NonEmptyVariable("WAYLAND_DISPLAY") != nullptr; }

}  // namespace

EditorProgram ChooseEditorProgram() {
  EditorProgram editor;
  if (const char* chosen = NonEmptyVariable("ZENTHOR_EDITOR")) {
    editor.command = Words(chosen);
  } else if (OnDesktop() && ProgramExists(kDesktopOpener)) {
    editor.command = {kDesktopOpener};
  } else {
    const char* terminalEditor = NonEmptyVariable("VISUAL");
    if (terminalEditor == nullptr) terminalEditor = NonEmptyVariable("EDITOR");
    // Only this branch sets wait and startable; the other branches keep wait false and startable
    // true.
    editor.command = Words(terminalEditor != nullptr ? terminalEditor : "vi");
    editor.wait = true;
    // Without a terminal on both sides the editor would take a script's
    // typed lines as keystrokes, or wait for keys that never come.
    editor.startable = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
  }
  // A variable made only of blanks yields no words, and vi is used then.
  if (editor.command.empty()) editor.command = {"vi"};
  editor.name = editor.command.front();
  return editor;
}

}  // namespace zenthor::platform
