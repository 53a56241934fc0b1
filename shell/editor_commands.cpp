/*
 * Runs the commands built on the external editor: each opens a file through StartEditor and names
 * the program when it could not start. EditCommand may switch the collection file and then asks
 * whether to restart, ending the main cycle on yes. The notes and manual commands only open their
 * files, and the banner prints the name, version and purpose.
 */
#include "shell/editor_commands.h"

#include "platform/console.h"
#include "platform/files.h"
#include "platform/installed_files.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/file_routines.h"
#include "base/start_editor.h"

#ifndef ZENTHOR_VERSION
// The fallback used when the build gives no version; it must stay a string literal, since
// ShowBanner joins it to the text at compile time.
#define ZENTHOR_VERSION "0"
#endif

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

// Names the editor program that was tried, so that a missing editor is not
// taken for a missing file.
void ReportEditorNotStarted(const EditorStart& editor) {
  ConsoleWriteLine();
  ConsoleWrite(" Could not open editor \"" + editor.program + "\"");
}

}  // namespace

bool EditCommand(RunState& run, const std::string& line) {
  const std::string remembered = run.CollectionFileName;
  // Exactly one blank after collapsing means "e name". A name without a dot gets the first of
  // .txt, .pos, .pgn and .doc that exists, or stays as typed.
  if (CountChar(' ', line) == 1) {
    std::string name = NthWord(line, 2);
    if (name.find('.') == std::string::npos) name = AddDefaultExtension(name, "txtpospgndoc");
    run.CollectionFileName = FileNameOf(name);
  }
  const EditorStart editor = StartEditor(run.CollectionFileName);
  if (!editor.started) {
    ReportEditorNotStarted(editor);
    return true;
  }
  // Shown once per run, since RunState lives across cycles.
  if (run.editNoteDue) {
    run.editNoteDue = false;
    ConsoleWriteLine();
    ConsoleWriteLine(" Make sure the edit file has been saved if you wish");
    ConsoleWriteLine(" changes to be reflected after a Restart.");
  }
  ConsoleWriteLine();
  ConsoleWrite(" Restart using " + run.CollectionFileName + "? y/n > ");
  if (!AskYesNo()) {
    // Declining puts back the name from before the command, so a typed name only lasts together
    // with the restart.
    run.CollectionFileName = remembered;
    return true;
  }
  // The next cycle reloads this file without asking.
  run.restartMode = RestartMode::RestartSame;
  ConsoleWriteLine();
  ConsoleWrite(" Primary file is now " + run.CollectionFileName);
  return false;
}

void NotesCommand() {
  // When the notes file cannot be opened, the user is told how to create it, and the editor is
  // then opened on that name anyway.
  if (!platform::CanOpenForReading(kNotesFileName)) {
    ConsoleWriteLine();
    ConsoleWriteLine(std::string(" To start a file of game notes just create and save the file ") + kNotesFileName);
    ConsoleWriteLine(" in the following edit.");
    ConsoleWriteLine();
    ConsoleWrite(" Press Enter to create file... ");
    ReadReply(kShortStringMax);
  }
  const EditorStart editor = StartEditor(kNotesFileName);
  if (!editor.started) ReportEditorNotStarted(editor);
}

void InfoCommand() {
  // The manual in the current folder, else the one installed with the program.
  const std::string manual = platform::LocalOrInstalledFile(kReadMeFileName, "");
  if (platform::CanOpenForReading(manual)) {
    const EditorStart editor = StartEditor(manual);
    if (!editor.started) ReportEditorNotStarted(editor);
    return;
  }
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
