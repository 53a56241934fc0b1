/*
 * Drives the run as a chain of main cycles. Each cycle resets the per-cycle game numbers, settles
 * the collection file (asking, correcting a missing name, taking a Waxman position), indexes it
 * and serves the prompt until a command ends the cycle. restartMode carries the decision between
 * cycles: RestartSame skips the file question, RestartAsk asks again and RestartNone ends the run.
 * CycleStorage and the indexed collection live for one cycle only, while RunState keeps the flags
 * that EndRun uses.
 */
#include "shell/main_cycle.h"

#include <string>

#include "collection/collection_loader.h"
#include "collection/save_games.h"
#include "display/show_game.h"
#include "exchange/waxman.h"
#include "platform/console.h"
#include "platform/files.h"
#include "base/MiscUnit.h"
#include "shell/command_prompt.h"
#include "base/console_prompts.h"
#include "shell/cycle_storage.h"
#include "shell/editor_commands.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"
#include "base/start_editor.h"
#include "base/underwrite_edit.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

// Checked only while the named file is missing, so an existing file named "0" is still read.
bool IsQuitName(const std::string& name) { return name == "0" || name == "Q" || name == "q"; }

// Paste-and-proof: an empty scratch file opened in the editor for the user to
// paste a score into.
void StartPasteAndProof(RunState& run) {
  // Set before the editor starts, so EndRun offers the proofed save even when the editor fails.
  run.ProofMode = true;
  // A new file, never written through a link or into another file.
  platform::WriteNewFile(kProofFileName, "\r\n");
  const EditorStart editor = StartEditor(kProofFileName);
  if (!editor.started) {
    ConsoleWriteLine(" could not start " + editor.program);
    return;
  }
  run.CollectionFileName = kProofFileName;
  ConsoleWriteLine();
  ConsoleWrite(" Press Enter twice once pasted score has been saved... ");
  ReadReply(kShortStringMax);
}

// Until the collection file exists: the user corrects its name, or quits.
void FindCollectionFile(RunState& run) {
  while (!FileExists(run.CollectionFileName)) {
    if (IsQuitName(run.CollectionFileName)) QuitNow();
    Beep();
    ConsoleWriteLine();
    ConsoleWriteLine(" Could not find " + run.CollectionFileName);
    UnderwriteEdit("file name", run.CollectionFileName);
  }
}

// A position file handed back by the Waxman program is loaded as a game.
void TakeWaxmanPosition(RunState& run) {
  // The flag ends up true only on the "no" branch, where the copy is read for the rest of the run
  // and EndRun deletes it.
  run.TempWaxmanCopy = false;
  WaxmanCopy copy(run.CollectionFileName);
  if (!copy.Made()) return;
  run.TempWaxmanCopy = true;
  ConsoleWriteLine();
  ConsoleWrite(" Convert " + run.CollectionFileName + " to a playable game? y/n > ");
  if (AskYesNo()) {
    copy.Replace();
    run.TempWaxmanCopy = false;
  } else {
    ConsoleWriteLine();
    ConsoleWriteLine(" A temporary copy of " + run.CollectionFileName + " is being used");
    copy.KeepForRun();
    run.CollectionFileName = copy.NameToRead();
  }
}

void ServeCommands(RunState& run, CycleStorage& cycle) {
  // Taken once, so the prompt and its range check use the same count for the whole cycle.
  const int count = run.games.Count();
  ConsoleWriteLine();
  ConsoleWriteLine(" " + RightAligned(count, 4) + " Games read from " + run.CollectionFileName);
  std::int32_t chosen = 0;
  while (CommandPrompt(run, cycle, count, chosen)) {
    // chosen is 0 after a command, so ShowGame runs only for a number in range; shownGame becomes
    // true only when the game was shown.
    if (chosen > 0 && ShowGame(run.games, chosen, {*cycle.game, *cycle.tokens, *cycle.boards, *cycle.shownMoves})) {
      run.shownGame = true;
    }
  }
}

// A collection that yields no game is opened in the editor and reloaded.
void EditFailedCollection(RunState& run) {
  ConsoleWriteLine();
  ConsoleWriteLine(run.loadMessage);
  // Without an editor the file cannot be fixed, so the run ends.
  if (!StartEditor(run.CollectionFileName).started) TerminatingError("No games to get");
  ConsoleWriteLine();
  ConsoleWrite("Press Enter again once file has been saved... ");
  ReadReply(kShortStringMax);
  // The next cycle reloads the edited file without asking.
  run.restartMode = RestartMode::RestartSame;
}

void RunOneCycle(RunState& run, bool first) {
  CycleStorage cycle;
  run.CurrentGame = 0;
  run.list.ListStart = 1;
  run.list.NextGame = 1;
  run.shownGame = false;
  if (first) ShowBanner();
  // The first cycle and RestartAsk reach the question, though a name starting with "*" is still
  // taken without asking.
  if (run.restartMode != RestartMode::RestartSame) AskCollectionFile(run);
  FindCollectionFile(run);
  TakeWaxmanPosition(run);
  // Reset before loading, so that only a command of this cycle, or a failed load, asks for another
  // cycle.
  run.restartMode = RestartMode::RestartNone;
  if (IndexCollection(run.CollectionFileName, run.loadMessage, run.games, run.limits)) {
    ServeCommands(run, cycle);
  } else {
    EditFailedCollection(run);
  }
  ReleaseCollection(run.games);
}

}  // namespace

RunState StartRunState(int argc, const char* const* argv) {
  RunState run;
  run.limits = LimitsFromEnvironment();
  // The "*" marks the name for AskCollectionFile to use once without asking.
  if (argc > 1) run.CollectionFileName = "*" + FileNameOf(argv[1]);
  return run;
}

void AskCollectionFile(RunState& run) {
  if (!run.CollectionFileName.empty() && run.CollectionFileName[0] == '*') {
    run.CollectionFileName.erase(0, 1);
    return;
  }
  for (;;) {
    ConsoleWriteLine();
    ConsoleWriteLine(std::string(34, ' ') + "default > " + run.CollectionFileName);
    ConsoleWrite(" Enter Filename of ASCII games collection > ");
    std::string reply = ReadReply(kFileNameMax);
    CollapseBlanks(reply);
    // An empty reply keeps the default. More than one character is a name that gets the first
    // existing of .pgn, .txt, .pos and .doc. A single character means "*" (paste), quit, or a name
    // to confirm.
    if (reply.empty()) return;
    if (reply.size() > 1) {
      run.CollectionFileName = AddDefaultExtension(reply, "pgntxtposdoc");
      return;
    }
    if (reply == "*") {
      StartPasteAndProof(run);
      return;
    }
    if (reply == "Q" || reply == "q") QuitNow();
    ConsoleWriteLine();
    ConsoleWrite(" Is \"" + reply + "\" a filename? y/n > ");
    if (AskYesNo()) {
      run.CollectionFileName = reply;
      return;
    }
  }
}

void RunMainCycles(RunState& run) {
  bool first = true;
  do {
    RunOneCycle(run, first);
    first = false;
  } while (run.restartMode != RestartMode::RestartNone);
}

void EndRun(RunState& run) {
  run.LoadedFontMap.reset();
  if (run.ProofMode) OfferProofedScoreSave(run.SaveFileName);
  if (run.TempWaxmanCopy) DeleteFile(kWaxmanCopyName);
  ConsoleWriteLine();
  ConsoleWrite(" Done");
  Pause(5);
  platform::ConsoleExit(0);
}

}  // namespace zenthor
