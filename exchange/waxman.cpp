#include "exchange/waxman.h"

#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/environment.h"
#include "platform/files.h"
#include "platform/program_start.h"
#include "platform/text_file.h"
#include "rules/chess_game.h"
#include "base/MiscUnit.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"
#include "base/underwrite_edit.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

constexpr int kWriteMoveReference = 124;
constexpr const char* kProgramVariable = "ZENTHOR_WAXMAN";
// The location offered first: a folder under the home folder, to be edited.
constexpr const char* kLocationTemplate = "~/dir?";
constexpr std::size_t kMaxWaxmanBytes = 5000;
constexpr std::size_t kMinWaxmanBytes = 24;
// The first "-" must lie beyond this offset: a file Zenthor exported itself
// starts with a move ('e2-e4', "-" at offset 2) and is not converted.
constexpr std::size_t kFirstDashAfter = 5;
constexpr std::size_t kCarriageReturnReach = 5;

// The program to start: as the user names it in the message, and as it is
// run.
struct WaxmanProgram {
  std::string shownPath;
  std::string runPath;
};

// Asks for the folder of the program; true (and waxmanLocation set) when the
// program is there.
bool AskWaxmanLocation(std::string& waxmanLocation) {
  std::string answer = kLocationTemplate;
  UnderwriteEdit("Waxman program location", answer);
  answer = WaxmanFolderOf(answer);
  if (FileExists(answer + kWaxmanProgramName)) {
    waxmanLocation = answer;
    return true;
  }
  ConsoleWriteLine();
  ConsoleWriteLine(" Waxman program not found at: " + answer);
  waxmanLocation.clear();
  return false;
}

// Where the program is; nothing when the user could not name it.
std::optional<WaxmanProgram> FindWaxmanProgram(std::string& waxmanLocation) {
  if (const std::optional<std::string> chosen = platform::EnvironmentSetting(kProgramVariable)) {
    return WaxmanProgram{*chosen, *chosen};
  }
  if (waxmanLocation.empty() && !FileExists(kWaxmanProgramName) && !AskWaxmanLocation(waxmanLocation)) {
    return std::nullopt;
  }
  if (waxmanLocation.empty()) {
    // In the current folder, never looked for on PATH.
    return WaxmanProgram{kWaxmanProgramName, std::string("./") + kWaxmanProgramName};
  }
  const std::string path = waxmanLocation + kWaxmanProgramName;
  return WaxmanProgram{path, platform::ExpandHome(path)};
}

void WriteWaxmanFile(std::span<const MoveRecord> shownMoves) {
  platform::TextFileWriter file;
  if (!file.Create(kWaxmanFileName)) TerminatingError(std::string("Could not create ") + kWaxmanFileName);
  for (const MoveRecord& record : shownMoves) {
    file.WriteLine(FormatLongMove(record).view());
    CheckIoResult(file, kWriteMoveReference);
  }
  file.Close();
  CheckIoResult(file, kWriteMoveReference);
}

}  // namespace

void WaxmanExport(std::span<const MoveRecord> shownMoves, std::string& waxmanLocation) {
  const std::optional<WaxmanProgram> program = FindWaxmanProgram(waxmanLocation);
  if (!program) return;
  WriteWaxmanFile(shownMoves);
  ConsoleWriteLine();
  ConsoleWriteLine(std::string(" Waxman chess file, ") + kWaxmanFileName + ", created");
  platform::ConsoleFlush();
  if (!platform::StartProgram({program->runPath}, false)) {
    ConsoleWriteLine();
    ConsoleWriteLine(" Could not open Waxman: \"" + program->shownPath + "\"");
  }
}

std::string WaxmanFolderOf(std::string answer) {
  if (const std::size_t at = PosNoCase(kWaxmanProgramName, answer); at > 0) {
    answer.erase(at - 1, std::string_view(kWaxmanProgramName).size());
  } else if (answer.empty() || answer.back() != '/') {
    answer.push_back('/');
  }
  return answer;
}

std::optional<std::string> ConvertedWaxmanText(std::string_view bytes) {
  bytes = bytes.substr(0, kMaxWaxmanBytes);
  if (bytes.size() < kMinWaxmanBytes) return std::nullopt;
  const std::size_t dash = bytes.find('-');
  if (dash == std::string_view::npos || dash <= kFirstDashAfter) return std::nullopt;
  // The carriage return that ends the line before the first move, looked for
  // from the "-" backwards.
  std::size_t start = dash + 1;
  for (std::size_t i = dash + 1; i-- > dash - kCarriageReturnReach;) {
    if (bytes[i] == '\r') {
      start = i;
      break;
    }
  }
  if (start > dash) return std::nullopt;
  std::string text(bytes.substr(start));
  if (const std::size_t pair = text.find("\r\n"); pair != std::string::npos) {
    text.replace(pair, 2, std::string(kWaxmanFileName) + " file\r\n1.");
  }
  text += "1/2";
  return text;
}

bool IsWaxmanPositionName(std::string_view name) { return CompareNoCase(name, kWaxmanFileName) == 0; }

bool ConvertWaxmanPosition(const std::string& positionFile) {
  const std::optional<std::string> bytes = ReadFileText(positionFile, kMaxWaxmanBytes);
  if (!bytes) return false;
  const std::optional<std::string> text = ConvertedWaxmanText(*bytes);
  if (!text) return false;
  // Registered first: a run that ends while the copy is written leaves none.
  platform::RemoveAtRunEnd(kWaxmanCopyName);
  return platform::WriteNewFile(kWaxmanCopyName, *text);
}

WaxmanCopy::WaxmanCopy(std::string positionFile) : positionFile_(std::move(positionFile)) {
  made_ = IsWaxmanPositionName(positionFile_) && ConvertWaxmanPosition(positionFile_);
  owned_ = made_;
}

WaxmanCopy::~WaxmanCopy() {
  if (owned_) DeleteFile(kWaxmanCopyName);
}

std::string WaxmanCopy::NameToRead() const { return made_ ? std::string(kWaxmanCopyName) : positionFile_; }

void WaxmanCopy::Replace() {
  if (!owned_) return;
  owned_ = made_ = false;
  // One rename puts the copy in the file's place; should it fail, the file
  // stays as it was.
  if (platform::RenameFile(kWaxmanCopyName, positionFile_)) platform::KeepScratchFile(kWaxmanCopyName);
}

void WaxmanCopy::KeepForRun() { owned_ = false; }

}  // namespace zenthor
