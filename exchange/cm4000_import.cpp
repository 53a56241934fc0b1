#include "exchange/cm4000_import.h"

#include <optional>
#include <vector>

#include "exchange/cm4000_heading.h"
#include "exchange/cm4000_score.h"
#include "exchange/cm4000_text.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/text_file.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"
#include "base/output_file_opener.h"
#include "base/underwrite_edit.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

constexpr int kImportWriteCheck = 836;
constexpr std::size_t kMinMoveLines = 4;

// Why an import ended without a game.
enum class ImportStop {
  kNone,
  kFormat,         // the file is not a CM4000 text export this import knows
  kTooManyLines,   // more lines than kMaxImportLines
  kMoveTextLimit,  // the move text is longer than kMaxImportMoveText
  kQuietly,        // already reported, or the user chose to stop
};

void ReportStop(ImportStop stop) {
  switch (stop) {
    case ImportStop::kFormat:
      ConsoleWriteLine();
      ConsoleWriteLine(" The CM4000 game has a new or unknown format.");
      break;
    case ImportStop::kTooManyLines:
      ConsoleWriteLine();
      ConsoleWriteLine(" The CM4000 file has more than " + std::to_string(kMaxImportLines) + " lines.");
      break;
    case ImportStop::kMoveTextLimit:
      ConsoleWriteLine();
      ConsoleWriteLine(" The game's moves are longer than " + std::to_string(kMaxImportMoveText) + " characters.");
      break;
    default:
      return;
  }
  ConsoleWriteLine(" Import unsuccessful.");
  PressEnterToContinue();
}

void BeepTimes(int times) {
  for (int i = 0; i < times; ++i) Beep();
}

// The CM4000 text file named by the user, or nothing when the user gave up
// (the run ends on "Q").
std::optional<std::string> AskInputFile(std::string& cm4000FileName) {
  for (;;) {
    UnderwriteEdit("CM4000 created input", cm4000FileName);
    if (cm4000FileName == "Q") QuitNow();
    const std::string name = FileNameOf(cm4000FileName);
    if (FileExists(name)) return name;
    ConsoleWriteLine();
    // A folder, a named pipe or a device is there, but cannot be read.
    const bool somethingElse = platform::KindOfName(name) != platform::NameKind::kNothing;
    ConsoleWrite(" " + name + (somethingElse ? " is not a regular file" : " not be found") + ". Try again? y/n > ");
    if (!AskYesNo()) return std::nullopt;
  }
}

// Reads the file's lines (each cut to kImportLineLength characters).
ImportStop ReadLines(const std::string& name, std::vector<std::string>& lines) {
  platform::TextFileReader file;
  if (!file.Open(name)) {
    ConsoleWriteLine("IO Error:" + name);
    return ImportStop::kQuietly;
  }
  std::string_view line;
  while (file.NextLine(line)) {
    line = line.substr(0, kImportLineLength);
    if (lines.size() < kMaxImportLines) {
      lines.emplace_back(line);
    } else if (line.find_first_not_of(" \t") != std::string_view::npos) {
      return ImportStop::kTooManyLines;
    }
  }
  return ImportStop::kNone;
}

// The winner, from the score's "++", the result already known or the user.
void SettleResult(const std::vector<std::string>& lines, ImportHeading& heading) {
  if (std::string fromScore = ResultFromScore(lines); !fromScore.empty()) {
    heading.result = std::move(fromScore);
    return;
  }
  if (!heading.result.empty()) return;
  ConsoleWriteLine();
  ConsoleWriteLine(" Who won?");
  ConsoleWriteLine("   1 - " + heading.white + " won (default)");
  ConsoleWriteLine("   2 - " + heading.black + " won");
  ConsoleWriteLine("   3 - Draw");
  ConsoleWrite(" > ");
  heading.result = ResultFromReply(ReadReply(2));
}

// Builds the tag section from the heading: names tidied, the result settled
// and the date put into PGN form.
std::string WhoWon(const std::vector<std::string>& lines, ImportHeading& heading) {
  TidyNames(heading);
  SettleResult(lines, heading);
  SettleDate(heading.title, heading.date, platform::Today());
  return TagSection(heading);
}

void ExplainPanelForm(const std::string& work) {
  Beep();
  ConsoleWriteLine();
  ConsoleWriteLine(" " + work);
  ConsoleWriteLine();
  ConsoleWriteLine(" First panel (Annotation Window) description found but,");
  ConsoleWriteLine(" in order to have it converted to PGN, this sample format");
  ConsoleWriteLine(" must be used:   Player,A - Player,B");
  ConsoleWriteLine("                 Event Name 1996");
  ConsoleWriteLine();
  ConsoleWriteLine(" Be sure to include a single carriage return (Enter) between lines 1 and 2");
  ConsoleWriteLine(" (The result can also be included on line 3.)");
  PressEnterToContinue();
}

// The tag section from the first panel; the result goes into heading.
std::string TagsFromFirstPanel(const std::vector<std::string>& lines, const std::vector<std::string>& panel,
                               ImportHeading& heading) {
  std::string work;
  for (const std::string& line : panel) work += line + " ";
  if (NthWord(work, 1) == ";[Event") {
    PanelTags tags = TagsFromPanel(work);
    if (!tags.resultFound) {
      Beep();
      ConsoleWriteLine();
      ConsoleWriteLine(" cannot find result; using 1/2");
    }
    heading.result = tags.result;
    return tags.tags;
  }
  if (ReadFreePanel(work, heading)) return WhoWon(lines, heading);
  ExplainPanelForm(work);
  cm4000::ReplaceAllChars(work, '*', ' ');
  // The panel text stands in the tag section's place; the game still ends
  // with a result.
  TidyNames(heading);
  SettleResult(lines, heading);
  return work;
}

// The tag section from the heading lines.
ImportStop TagsFromHeadingLines(const std::vector<std::string>& lines, ImportHeading& heading, std::string& tags) {
  const auto title = FindKey(lines, ";Title:");
  if (!title) {
    if (FindKey(lines, ";[Event")) ConsoleWriteLine();
    ConsoleWriteLine(" CM4000 must process score before import");
    return ImportStop::kQuietly;
  }
  const auto white = FindKey(lines, ";White:");
  const auto black = FindKey(lines, ";Black:");
  const auto date = FindKey(lines, ";Date:");
  if (!white || !black || !date) return ImportStop::kFormat;
  heading.title = KeyValue(lines[*title], ";Title:");
  heading.white = KeyValue(lines[*white], ";White:");
  heading.black = KeyValue(lines[*black], ";Black:");
  if (const auto place = FindKey(lines, ";Place:")) heading.place = KeyValue(lines[*place], ";Place:");
  heading.date = KeyValue(lines[*date], ";Date:");
  tags = WhoWon(lines, heading);
  return ImportStop::kNone;
}

// The move text, with the annotations when the score has them and the user
// wants them.
std::string MoveTextOf(GatheredScore& score, const std::string& result) {
  bool annotate = false;
  if (score.annotated) {
    ConsoleWriteLine();
    ConsoleWrite(" Include annotations? y/n > ");
    annotate = AskYesNo();
  }
  if (annotate) {
    ScoreReader scores;
    AnnotateMoveLines(score.lines, scores);
    BeepTimes(scores.notNumbers);
  } else {
    for (MoveLine& line : score.lines) line.text = PlainMoveLine(line.text);
  }
  return BuildMoveText(score.lines, result);
}

// Asks for the output file and writes the game; nothing is written when the
// user cancels or the file cannot be opened.
void WriteGame(std::string& saveFileName, const std::string& tags, const std::string& moveText) {
  UnderwriteEdit("Output file", saveFileName);
  if (saveFileName == "Q") QuitNow();
  const std::string name = FileNameOf(saveFileName);
  platform::TextFileWriter file;
  const OutputFileRules rules{AskAppendOverwriteCancel, kRefuseOnFailure, kRefuseOnFailure, kRefuseOnFailure,
                              [](const std::string& refused) {
                                ConsoleWriteLine();
                                ConsoleWriteLine(" Could not write to " + refused);
                              }};
  const OutputFileOpened opened = OpenUserOutputFile(file, name, rules);
  if (!IsOpen(opened)) return;
  const std::string_view word = opened == OutputFileOpened::kAppended ? "appended" : "written";
  file.WriteLine();
  file.WriteLine(tags);
  file.WriteLine();
  file.WriteLine(moveText);
  file.Close();
  CheckIoResult(file, kImportWriteCheck);

  std::string shown = tags;
  while (cm4000::ReplaceFirstIn(shown, "\r\n", "\n")) {
  }
  ConsoleWriteLine();
  ConsoleWriteLine(shown);
  ConsoleWriteLine();
  ConsoleWriteLine(" Game " + std::string(word) + " to " + name);
}

ImportStop Import(std::string& cm4000FileName, std::string& saveFileName) {
  const std::optional<std::string> name = AskInputFile(cm4000FileName);
  if (!name) return ImportStop::kQuietly;
  std::vector<std::string> lines;
  if (const ImportStop stop = ReadLines(*name, lines); stop != ImportStop::kNone) return stop;

  ImportHeading heading;
  std::string tags;
  const auto dateLine = FindKey(lines, ";Date:");
  const std::vector<std::string> panel = dateLine ? FirstPanel(lines, *dateLine) : std::vector<std::string>();
  if (!panel.empty()) {
    tags = TagsFromFirstPanel(lines, panel, heading);
  } else if (const ImportStop stop = TagsFromHeadingLines(lines, heading, tags); stop != ImportStop::kNone) {
    return stop;
  }

  if (!dateLine) return ImportStop::kFormat;
  GatheredScore score = GatherMoveLines(lines, *dateLine);
  if (score.lines.size() < kMinMoveLines) return ImportStop::kFormat;
  const std::string moveText = MoveTextOf(score, heading.result);
  if (moveText.size() > kMaxImportMoveText) return ImportStop::kMoveTextLimit;
  WriteGame(saveFileName, tags, moveText);
  return ImportStop::kNone;
}

}  // namespace

void Cm4000Import(std::string& cm4000FileName, std::string& saveFileName) {
  ReportStop(Import(cm4000FileName, saveFileName));
}

}  // namespace zenthor
