/*
 * Ways the run ends: FatalMessageWindow writes to standard error and exits with kFatalExitStatus,
 * TerminatingError shows the message and lets the reply choose between status 0 and that window,
 * and CheckIoResult turns a failed file operation into the window. ErrorReporter formats coded
 * messages and passes them to TerminatingError.
 */
#include "base/error_reporting.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "platform/text_file.h"
#include "base/MiscUnit.h"

namespace zenthor {

void FatalMessageWindow(std::string_view message) {
  platform::ConsoleFlush();
  if (!message.empty()) std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  platform::ConsoleExit(kFatalExitStatus);
}

void CheckIoResult(platform::TextFileWriter& file, int reference) {
  // What was written so far reaches the file here, so that a failed write is
  // reported at the check that follows it, not at the close.
  file.Flush();
  const int result = file.TakeIoResult();
  if (result == 0) return;
  file.Abandon();  // the file is left as it was before it was opened
  FatalMessageWindow("An I/O error has occurred at " + std::to_string(reference) + ". The result code is " +
                     std::to_string(result));
}

void TerminatingError(std::string_view message) {
  platform::ConsoleWriteLine();
  platform::ConsoleWrite("Terminating Error: ");
  platform::ConsoleWriteLine(message);
  platform::ConsoleWrite("Press Enter to Halt...");
  // No line or an empty one gives status 0; only a non-empty reply shows the message again.
  const auto reply = platform::ConsoleTryReadLine(5);
  if (reply && !reply->empty()) FatalMessageWindow(message);
  platform::ConsoleExit(0);
}

std::string ErrorReporter::FormatReport(std::string_view message, std::int32_t number, std::int32_t reference) {
  const std::string_view code = message.substr(0, 4);
  const std::string_view text = message.size() > 4 ? message.substr(4) : std::string_view{};
  // Only the low 16 bits are kept, read as signed: 70000 becomes 4464, and 40000 becomes -25536,
  // which ZeroPadded shows as "****".
  const auto low16 = static_cast<std::int16_t>(static_cast<std::uint16_t>(reference & 0xFFFF));
  const std::string numberText = ZeroPadded(number, 4);
  const std::string referenceText = ZeroPadded(low16, 4);
  std::string level = "Warning";
  if (!code.empty() && code[0] == '9') level = "Fatal Error";
  if (!code.empty() && code[0] == '8') level = "Severe Error";
  // FormatReport("9---Logic Error", 12, 7) gives "Fatal Error: Logic Error #0012 0007"; a code not
  // starting with 8 or 9 is a Warning with " Ref: ".
  std::string result = level + ": " + std::string(text) + " #" + numberText;
  if (level == "Warning") {
    result += " Ref: " + referenceText;
  } else {
    result += " " + referenceText;
  }
  return result;
}

void ErrorReporter::Report(std::string_view message, std::int32_t number, std::int32_t reference) {
  // The parts are stored before the call, since TerminatingError does not return.
  levelCode_ = std::string(message.substr(0, 4));
  text_ = message.size() > 4 ? std::string(message.substr(4)) : std::string();
  number_ = number;
  reference_ = reference;
  TerminatingError(FormatReport(message, number, reference));
}

}  // namespace zenthor
