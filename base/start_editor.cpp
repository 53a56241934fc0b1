/*
 * Starts the chosen editor program on a file name, cut by FileNameOf and with its home part
 * expanded.
 */
#include "base/start_editor.h"

#include "platform/console.h"
#include "platform/editor_program.h"
#include "platform/files.h"
#include "platform/program_start.h"
#include "base/file_routines.h"

namespace zenthor {

EditorStart StartEditor(std::string_view name) {
  platform::EditorProgram editor = platform::ChooseEditorProgram();
  std::vector<std::string> argv = editor.command;
  argv.push_back(platform::ExpandHome(FileNameOf(name)));
  // Flushing comes before the start is tried, and also when the editor cannot start, so pending
  // console output shows first.
  platform::ConsoleFlush();
  if (!editor.startable) return EditorStart{false, editor.name};
  return EditorStart{platform::StartProgram(argv, editor.wait), editor.name};
}

}  // namespace zenthor
