/*
 * Opens user-named output files through OpenUserOutputFile, which takes an OutputFileRules value:
 * the question asked about an existing file, check numbers for failed writes, and a callback for a
 * file that cannot be written. OpenOutputFile also sets the outcome word, and
 * OpenOutputFileWithPrompt first reads the name from the user.
 */
#include "output/output_file.h"

#include "platform/console.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"
#include "base/file_routines.h"
#include "base/output_file_opener.h"

namespace zenthor {

namespace {

constexpr int kAppendCheck = 537;
constexpr int kPromptOverwriteCheck = 956;
constexpr int kPromptAppendCheck = 957;

// In kOver mode an existing file is always overwritten, so no question is asked.
ExistingFileChoice OverwriteWithoutAsking(const std::string&) { return ExistingFileChoice::kOverwrite; }

// The question of the prompted opening: an answer that begins with "o" (in
// any case, after leading blanks) overwrites; anything else appends.
ExistingFileChoice AskAppendUnlessOverwrite(const std::string& name) {
  platform::ConsoleWriteLine();
  platform::ConsoleWrite(" File " + name + " exists. ENTER to append, or \"o\" - overwrite > ");
  std::string choice = ReadReply(8);
  CanonicalUpper(choice);
  return !choice.empty() && choice[0] == 'O' ? ExistingFileChoice::kOverwrite : ExistingFileChoice::kAppend;
}

}  // namespace

bool OpenOutputFile(platform::TextFileWriter& file, std::string_view name, OpenMode mode, std::string& outcomeWord) {
  const bool ask = mode == OpenMode::kReturn;
  // Only kReturn asks. When the file cannot be written, the callback ends the run through
  // TerminatingError in kOver mode and does nothing in kReturn mode.
  const OutputFileRules rules{ask ? AskAppendOverwriteCancel : OverwriteWithoutAsking, kAppendCheck,
                              kRefuseOnFailure, kRefuseOnFailure, [ask](const std::string& refused) {
                                if (!ask) TerminatingError("Cannot write to " + refused);
                              }};
  const OutputFileOpened opened = OpenUserOutputFile(file, FileNameOf(name), rules);
  // Any other result, such as a new file, gives kOutcomeWritten. The word is set even when the
  // opening was cancelled or failed.
  outcomeWord = opened == OutputFileOpened::kAppended      ? kOutcomeAppended
                : opened == OutputFileOpened::kOverwritten ? kOutcomeCreated
                                                           : kOutcomeWritten;
  return IsOpen(opened);
}

bool OpenOutputFileWithPrompt(platform::TextFileWriter& file, std::string_view prompt, std::string& name,
                              std::size_t longestAnswer) {
  ShowDefault(prompt, name);
  platform::ConsoleWrite(prompt);
  const std::string answer = ReadReply(longestAnswer);
  // An empty answer keeps the name that ShowDefault offered.
  if (!answer.empty()) name = FileNameOf(answer);
  const OutputFileRules rules{AskAppendUnlessOverwrite, kPromptAppendCheck, kPromptOverwriteCheck, kRefuseOnFailure,
                              [](const std::string& refused) {
                                platform::ConsoleWriteLine();
                                platform::ConsoleWriteLine(" Could not write to " + refused + ". Check path name");
                              }};
  return IsOpen(OpenUserOutputFile(file, name, rules));
}

}  // namespace zenthor
