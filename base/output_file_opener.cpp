/*
 * Opens the output file a user names, in the way one command's OutputFileRules describe.
 * OpenUserOutputFile decides between creating the file and asking about an existing one, and
 * OpenOneWay then does the opening. A failure is handled in one of two ways: it goes to the
 * command's I/O check, or the command's refuse callback is called.
 */
#include "base/output_file_opener.h"

#include "platform/files.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"

namespace zenthor {

namespace {

// Opens the file one way; a failure is checked (and ends the run) or refused.
OutputFileOpened OpenOneWay(platform::TextFileWriter& file, const std::string& name, const OutputFileRules& rules,
                            bool append, int check, OutputFileOpened success) {
  // Append or Create is chosen here; the later steps only decide how a failure is answered.
  const bool opened = append ? file.Append(name) : file.Create(name);
  // With a reference number, the outcome is left to CheckIoResult and success is returned without
  // looking at opened.
  if (check != kRefuseOnFailure) {
    CheckIoResult(file, check);
    return success;
  }
  if (opened) return success;
  // Taking the pending I/O result clears it, so a refused name leaves no failure waiting for the
  // next check.
  file.TakeIoResult();
  // refuse may be empty, and then kRefused is returned with no message.
  if (rules.refuse) rules.refuse(name);
  return OutputFileOpened::kRefused;
}

}  // namespace

ExistingFileChoice AskAppendOverwriteCancel(const std::string& name) {
  // Only 'A' and 'O' keep the file; any other answer from AskExistingFile cancels.
  switch (AskExistingFile(name)) {
    case 'A': return ExistingFileChoice::kAppend;
    case 'O': return ExistingFileChoice::kOverwrite;
    default: return ExistingFileChoice::kCancel;
  }
}

OutputFileOpened OpenUserOutputFile(platform::TextFileWriter& file, const std::string& name,
                                    const OutputFileRules& rules) {
  // A file that cannot be opened for reading counts as new, even if a file of that name exists.
  if (!platform::CanOpenForReading(name)) {
    return OpenOneWay(file, name, rules, false, rules.createCheck, OutputFileOpened::kCreated);
  }
  // askExisting must be set for a command whose file may already exist.
  switch (rules.askExisting(name)) {
    case ExistingFileChoice::kAppend:
      return OpenOneWay(file, name, rules, true, rules.appendCheck, OutputFileOpened::kAppended);
    case ExistingFileChoice::kOverwrite:
      return OpenOneWay(file, name, rules, false, rules.overwriteCheck, OutputFileOpened::kOverwritten);
    case ExistingFileChoice::kCancel:
      break;
  }
  return OutputFileOpened::kCancelled;
}

}  // namespace zenthor
