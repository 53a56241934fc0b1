#include "collection/collection_loader.h"

#include <string_view>

#include "collection/game_reader.h"
#include "platform/console.h"
#include "platform/diagnostics.h"
#include "platform/progress_line.h"
#include "platform/text_file.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"

namespace zenthor {

namespace {

void ReportGameError(std::int32_t line, int count, std::string_view what, const std::string& note) {
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine("Error in game text at or about Line " + std::to_string(line) + ", Game " +
                             std::to_string(count));
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(what);
  if (!note.empty()) platform::WriteDiagnosticLine(note);
  PressEnterToContinue();
}

void ReportFault(const ReadOutcome& outcome, std::int32_t line, int count, const CollectionLimits& limits) {
  switch (outcome.fault) {
    case ReadFault::kTooMuchText:
      ReportGameError(line, count, "Too much game text preceding terminator", GameTextLimitNote(limits));
      break;
    case ReadFault::kNoMoveOne:
      ReportGameError(line, count, "Move 1 not found", {});
      break;
    case ReadFault::kUnterminated:
      platform::ConsoleWriteLine();
      platform::ConsoleWriteLine("Last game not terminated");
      PressEnterToContinue();
      break;
    case ReadFault::kNone:
    case ReadFault::kNothingLeft:
      break;
  }
}

// Whether anything but blank lines is left in the file.
bool RestHoldsText(platform::TextFileReader& file) {
  std::string_view line;
  while (file.NextLine(line)) {
    if (line.find_first_not_of(" \t") != std::string_view::npos) return true;
  }
  return false;
}

// What the progress line of a long load says.
std::string ProgressName(const std::string& name) {
  constexpr std::size_t kLongestShown = 60;
  return name.size() <= kLongestShown ? "Reading " + name : "Reading the collection";
}

}  // namespace

bool IndexCollection(const std::string& name, std::string& message, GameIndex& index,
                     const CollectionLimits& limits) {
  index.Release();
  platform::TextFileReader file;
  if (!file.Open(name)) {
    message = "I/O Result : " + ZeroPadded(file.IoResult(), 3) + " Could not open " + name;
    CutToShort(message);
    return false;
  }
  if (file.AtEnd()) {
    message = "File " + name + " does not hold any games";
    CutToShort(message);
    return false;
  }
  // A stored text is never longer than its lines in the file with their line
  // ends (the 0 byte after it takes the place of the last line end), so one
  // block of the file's size, and the room of a game more, holds them all. A
  // file that grows while it is read gets further blocks.
  index.Texts().Plan(file.Size() + GameReader::GatherRoom(limits.maxGameText));
  GameReader reader(file, index.Texts(), limits.maxGameText);
  platform::ProgressLine progress(ProgressName(name));
  bool ended = false;
  while (!ended && index.Count() < limits.maxGames) {
    ReadOutcome outcome = reader.ReadOneGame();
    ended = outcome.fileEnded;
    if (outcome.fault == ReadFault::kNone) {
      index.Add(std::move(outcome.game));
    } else {
      progress.Wipe();
      ReportFault(outcome, reader.LineCount(), index.Count(), limits);
    }
    progress.Show(file.BytesRead(), file.Size());
  }
  progress.Wipe();
  // Blank lines after the last game are no games beyond the limit.
  if (!ended && RestHoldsText(file)) {
    platform::ConsoleWriteLine();
    platform::ConsoleWriteLine("Games in file exceed " + std::to_string(limits.maxGames) + ". Balance ignored.");
    platform::WriteDiagnosticLine(GameLimitNote(limits));
    PressEnterToContinue();
  }
  file.Close();
  if (index.Count() == 0) {
    index.Release();  // the arena's block goes too
    message = "No games to get";
    return false;
  }
  return true;
}

void ReleaseCollection(GameIndex& index) { index.Release(); }

}  // namespace zenthor
