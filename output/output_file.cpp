#include "output/output_file.h"

#include "platform/console.h"
#include "platform/files.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"

namespace zenthor {

namespace {

constexpr int kAppendCheck = 537;
constexpr int kPromptOverwriteCheck = 956;
constexpr int kPromptAppendCheck = 957;

void AppendOrEnd(platform::TextFileWriter& file, const std::string& name, int reference) {
  file.Append(name);
  CheckIoResult(file, reference);
}

}  // namespace

bool OpenOutputFile(platform::TextFileWriter& file, std::string_view name, OpenMode mode, std::string& outcomeWord) {
  const std::string fileName = FileNameOf(name);
  outcomeWord = kOutcomeWritten;
  if (platform::CanOpenForReading(fileName)) {
    const char choice = mode == OpenMode::kReturn ? AskExistingFile(fileName) : 'O';
    if (choice == 'C') return false;
    if (choice == 'A') {
      outcomeWord = kOutcomeAppended;
      AppendOrEnd(file, fileName, kAppendCheck);
      return true;
    }
    outcomeWord = kOutcomeCreated;
  }
  if (file.Create(fileName)) return true;
  file.TakeIoResult();
  if (mode == OpenMode::kOver) TerminatingError("Cannot write to " + fileName);
  return false;
}

bool OpenOutputFileWithPrompt(platform::TextFileWriter& file, std::string_view prompt, std::string& name,
                              std::size_t longestAnswer) {
  ShowDefault(prompt, name);
  platform::ConsoleWrite(prompt);
  const std::string answer = ReadReply(longestAnswer);
  if (!answer.empty()) name = FileNameOf(answer);
  if (platform::CanOpenForReading(name)) {
    platform::ConsoleWriteLine();
    platform::ConsoleWrite(" File " + name + " exists. ENTER to append, or \"o\" - overwrite > ");
    std::string choice = ReadReply(8);
    CanonicalUpper(choice);
    if (!choice.empty() && choice[0] == 'O') {
      file.Create(name);
      CheckIoResult(file, kPromptOverwriteCheck);
    } else {
      AppendOrEnd(file, name, kPromptAppendCheck);
    }
    return true;
  }
  if (file.Create(name)) return true;
  file.TakeIoResult();
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(" Could not write to " + name + ". Check path name");
  return false;
}

}  // namespace zenthor
