/*
 * Saves games to text files in three ways. "s" writes one game, or an empty file to paste into,
 * and may open it in the editor. A selection save runs SavePass once for the marked games and, if
 * the user agrees, again for the unmarked ones. Each pass asks for a name, opens the file as
 * append or create, writes through WriteSelection, closes it and passes the matching reference
 * number to CheckIoResult. The proofed scratch file is either renamed to the chosen name or
 * appended to an existing file.
 */
#include "collection/save_games.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "collection/write_game_text.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"
#include "base/output_file_opener.h"
#include "base/start_editor.h"
#include "base/underwrite_edit.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

constexpr int kAppendSelectionReference = 639;
constexpr int kCreateSelectionReference = 640;
constexpr int kAppendSingleGameReference = 736;
constexpr int kCreateSingleGameReference = 737;
constexpr int kCloseSingleGameReference = 823;
constexpr const char* kDefaultSaveFileName = "GamesZ7.txt";

// The output file of one pass, opened as the user chose; false when the user
// cancelled. word tells what happened to the file ("written", "appended").
bool OpenSelectionFile(const std::string& name, platform::TextFileWriter& file, int& reference,
                       std::string& word) {
  const OutputFileRules rules{AskAppendOverwriteCancel, kAppendSelectionReference, kCreateSelectionReference,
                              kCreateSelectionReference, nullptr};
  const OutputFileOpened opened = OpenUserOutputFile(file, name, rules);
  if (opened == OutputFileOpened::kCancelled) return false;
  const bool appended = opened == OutputFileOpened::kAppended;
  // This reference goes to CheckIoResult after the close, so it follows whether the file was
  // appended to or created.
  reference = appended ? kAppendSelectionReference : kCreateSelectionReference;
  word = appended ? "appended" : "written";
  return true;
}

// Writes the games of one pass; returns how many.
int WriteSelection(platform::TextFileWriter& file, const GameIndex& games, const SelectionSet& selection,
                   SaveOrder order, int count, bool complement) {
  int written = 0;
  const auto write = [&](int n) {
    WriteGameText(file, games.Game(n).Text());
    ++written;
  };
  // Here each game is visited once in number order and written when its marked state differs from
  // complement. With games 2 and 5 marked out of 1..6, complement writes 1, 3, 4 and 6.
  if (complement || order == SaveOrder::kByMark) {
    for (int n = 1; n <= count; ++n) {
      if (selection.IsGameMarked(n) != complement) write(n);
    }
    return written;
  }
  // There is one full scan per level, from the highest down. With game 3 at level 7 and games 1
  // and 4 at level 2, the order is 3, 1, 4.
  for (int level = selection.HighestLevel(); level >= 1; --level) {
    for (int n = 1; n <= count; ++n) {
      std::uint16_t mark = 0;
      if (selection.GetGameLevel(n, mark) && mark == level) write(n);
    }
  }
  return written;
}

// One pass: asks for the file and writes into it; false when the user
// cancelled, which ends the whole save.
bool SavePass(const GameIndex& games, const SelectionSet& selection, SaveOrder order, int count,
              bool complement) {
  // The two passes have different defaults, so accepting the default twice does not hit the file
  // the first pass wrote.
  const std::string defaultName = complement ? "toss2.txt" : "toss.txt";
  ConsoleWriteLine();
  ConsoleWriteLine(std::string(31, ' ') + "default > " + defaultName);
  ConsoleWrite(" Enter filename to save selected games > ");
  std::string name = ReadReply(kFileNameMax);
  CollapseBlanks(name);
  // An empty reply, after its blanks are collapsed, takes the default.
  if (name.empty()) name = defaultName;

  platform::TextFileWriter file;
  int reference = 0;
  std::string word;
  // Returning false on a cancel stops SaveSelectedGames from offering the complement pass.
  if (!OpenSelectionFile(name, file, reference, word)) return false;
  const int written = WriteSelection(file, games, selection, order, count, complement);
  file.Close();
  CheckIoResult(file, reference);
  ConsoleWriteLine();
  ConsoleWrite(" " + std::to_string(written) + " games " + word + " to " + name);
  return true;
}

// Asks whether to save an empty game when none was shown.
bool AskForNullGame() {
  ConsoleWriteLine();
  ConsoleWriteLine(" No game is selected. Do you wish to");
  ConsoleWrite(" create a null game for Copy/Paste? y/n > ");
  return AskYesNo();
}

// Appends the whole scratch file, byte for byte, between two line ends. The
// scratch file stays. Nothing happens when the target does not open.
void AppendProofedScore(const std::string& name) {
  // There is no size limit on the read. When the scratch file cannot be read, the two line ends
  // are still written around nothing.
  const std::optional<std::string> score = ReadFileText(kProofFileName, std::numeric_limits<std::size_t>::max());
  platform::TextFileWriter file;
  if (!file.Append(name)) return;
  file.WriteLine();
  if (score) file.Write(*score);
  file.WriteLine();
  file.Close();
  CheckIoResult(file, kAppendSingleGameReference);
}

// The question of "s" and "d*" for an existing file: Enter (or any longer
// answer) appends, "o" overwrites, any other single character leaves it.
ExistingFileChoice AskAppendOrOverwrite(const std::string& name) {
  ConsoleWriteLine();
  ConsoleWriteLine(" File " + name + " already exists.");
  ConsoleWriteLine();
  ConsoleWrite(" Type 'o' to overwrite, or Press enter to APPEND... ");
  const std::string reply = ReadReply(kShortStringMax);
  // Only the length of the reply decides. Empty or longer replies count as 'A' and append.
  // Upper-casing makes "o" and "O" both overwrite.
  const char choice = reply.size() == 1 ? UpperAsciiChar(reply[0]) : 'A';
  if (choice == 'A') return ExistingFileChoice::kAppend;
  if (choice == 'O') return ExistingFileChoice::kOverwrite;
  return ExistingFileChoice::kCancel;
}

}  // namespace

bool OpenSingleGameFile(const std::string& name, platform::TextFileWriter& file) {
  const OutputFileRules rules{AskAppendOrOverwrite, kAppendSingleGameReference, kCreateSingleGameReference,
                              kRefuseOnFailure, [](const std::string& refused) {
                                ConsoleWriteLine();
                                ConsoleWrite(" Bad path: " + refused);
                              }};
  return IsOpen(OpenUserOutputFile(file, name, rules));
}

void SaveSingleGame(const GameIndex& games, std::int32_t gameNumber, bool gameShown, std::string& saveFileName) {
  ConsoleWriteLine();
  ConsoleWrite(" (To cancel during following prompts: Enter 'c')");
  if (saveFileName.empty()) saveFileName = kDefaultSaveFileName;
  ConsoleWriteLine();
  ConsoleWriteLine(std::string(30, ' ') + "default > " + saveFileName);
  ConsoleWrite(" Enter filename to save selected game > ");
  const std::string reply = ReadReply(kFileNameMax);
  // Any one-character reply, such as the 'c' the prompt names, cancels before any file is touched.
  if (reply.size() == 1) return;
  if (!reply.empty()) saveFileName = reply;
  // A name without a period gets ".txt" before FileNameOf. The result stays in saveFileName as the
  // next default.
  if (saveFileName.find('.') == std::string::npos) saveFileName = FileNameOf(saveFileName + ".txt");
  const std::string name = saveFileName;

  // A null save covers both no game shown and a number outside 1..Count. The file is opened only
  // after the user agrees.
  const bool nullSave = !gameShown || gameNumber < 1 || gameNumber > games.Count();
  if (nullSave && !AskForNullGame()) return;
  platform::TextFileWriter file;
  if (!OpenSingleGameFile(name, file)) return;
  // In a null save the file is opened and closed with nothing written: it is created empty, or an
  // existing one is left as it was on append.
  if (!nullSave) WriteGameText(file, games.Game(gameNumber).Text());
  file.Close();
  CheckIoResult(file, kCloseSingleGameReference);

  // After a null save the editor starts without asking, since the empty file exists to be pasted
  // into.
  if (!nullSave) {
    ConsoleWriteLine();
    ConsoleWriteLine(" Game " + std::to_string(gameNumber) + " saved to " + name);
    ConsoleWriteLine();
    ConsoleWrite(" Edit " + name + "? y/n > ");
    if (!AskYesNo()) return;
  }
  const EditorStart editor = StartEditor(name);
  if (!editor.started) {
    ConsoleWriteLine();
    ConsoleWrite(" Could not open editor \"" + editor.program + "\"");
  }
}

void SaveSelectedGames(const GameIndex& games, const SelectionSet& selection, SaveOrder order, int count) {
  // This clamp keeps WriteSelection from asking the index for a game number past its count.
  count = std::min(count, games.Count());
  if (!SavePass(games, selection, order, count, false)) return;
  ConsoleWriteLine();
  ConsoleWrite(" Save the NOT complement of selected games? y/n > ");
  if (AskYesNo()) SavePass(games, selection, order, count, true);
}

void OfferProofedScoreSave(std::string& saveFileName) {
  ConsoleWriteLine();
  ConsoleWrite(" Save proofed score? y/n > ");
  if (!AskYesNo()) {
    DeleteFile(kProofFileName);
    return;
  }
  UnderwriteEdit("Save to file name", saveFileName);
  const std::string name = saveFileName;
  // For a new name the scratch file is renamed away. If the rename fails, the name is reported and
  // the scratch file stays.
  if (!FileExists(name)) {
    if (!platform::RenameFile(kProofFileName, name)) {
      ConsoleWriteLine();
      ConsoleWrite(" Invalid file name: " + name);
    }
    return;
  }
  // 'O' deletes the target, then renames the scratch file onto it. 'A' appends a copy and leaves
  // the scratch file. Any other answer leaves both files.
  switch (AskExistingFile(name)) {
    case 'O':
      DeleteFile(name);
      platform::RenameFile(kProofFileName, name);
      return;
    case 'A':
      AppendProofedScore(name);
      return;
    default:
      return;
  }
}

}  // namespace zenthor
