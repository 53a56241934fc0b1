#include "shell/editor_commands.h"

#include "platform/console.h"
#include "platform/files.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/file_routines.h"
#include "base/start_editor.h"

#ifndef ZENTHOR_VERSION
#define ZENTHOR_VERSION "0"
#endif

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

bool EditCommand(RunState& run, const std::string& line) {
  const std::string remembered = run.CollectionFileName;
  if (CountChar(' ', line) == 1) {
    std::string name = NthWord(line, 2);
    if (name.find('.') == std::string::npos) name = AddDefaultExtension(name, "txtpospgndoc");
    run.CollectionFileName = FileNameOf(name);
  }
  const EditorStart editor = StartEditor(run.CollectionFileName);
  if (!editor.started) {
    ConsoleWriteLine();
    ConsoleWrite(" Could not open editor \"" + editor.program + "\"");
    return true;
  }
  if (run.editNoteDue) {
    run.editNoteDue = false;
    ConsoleWriteLine();
    ConsoleWriteLine(" Make sure the edit file has been saved if you wish");
    ConsoleWriteLine(" changes to be reflected after a Restart.");
  }
  ConsoleWriteLine();
  ConsoleWrite(" Restart using " + run.CollectionFileName + "? y/n > ");
  if (!AskYesNo()) {
    run.CollectionFileName = remembered;
    return true;
  }
  run.restartMode = RestartMode::RestartSame;
  ConsoleWriteLine();
  ConsoleWrite(" Primary file is now " + run.CollectionFileName);
  return false;
}

void NotesCommand() {
  if (!platform::CanOpenForReading(kNotesFileName)) {
    ConsoleWriteLine();
    ConsoleWriteLine(std::string(" To start a file of game notes just create and save the file ") + kNotesFileName);
    ConsoleWriteLine(" in the following edit.");
    ConsoleWriteLine();
    ConsoleWrite(" Press Enter to create file... ");
    ReadReply(kShortStringMax);
  }
  StartEditor(kNotesFileName);
}

void InfoCommand() {
  if (platform::CanOpenForReading(kReadMeFileName) && StartEditor(kReadMeFileName).started) return;
  ConsoleWriteLine();
  ConsoleWriteLine(std::string(" The file ") + kReadMeFileName + " could not be found in the local");
  ConsoleWriteLine(" directory. Check the original file which came with your");
  ConsoleWriteLine(" download.");
}

void AboutCommand() { ShowBanner(); }

void ShowBanner() {
  ConsoleWriteLine();
  ConsoleWriteLine(" Zenthor " ZENTHOR_VERSION);
  ConsoleWriteLine(" Reads chess games kept as plain text: lists, finds and shows them move by move.");
}

}  // namespace zenthor
