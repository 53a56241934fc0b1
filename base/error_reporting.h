// What must stop the program: a terminating error with its console message,
// the I/O check after output-file operations, and the reporter of coded
// internal errors of the chess rules.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zenthor {

namespace platform {
class TextFileWriter;
}

// Writes "Terminating Error: " and the message, asks "Press Enter to Halt..."
// and ends the run: status 0 on an empty reply (or end of input), otherwise the
// message is shown again in the fatal message window and the status is 999.
[[noreturn]] void TerminatingError(std::string_view message);

// Shows the message in the fatal message window (standard error here) and
// ends the run with status 999 (reported by POSIX as 231).
[[noreturn]] void FatalMessageWindow(std::string_view message);

// Hands what was written to the file, and returns when the file's operations
// since the last check succeeded (and clears their result); otherwise leaves
// the file as it was before it was opened (see TextFileWriter) and shows "An
// I/O error has occurred at " reference ". The result code is " code in the
// fatal message window, which ends the run with status 999.
void CheckIoResult(platform::TextFileWriter& file, int reference);

// The status of a run ended by the fatal message window.
inline constexpr int kFatalExitStatus = 999;

// Formats coded internal-error messages ("9---Logic Error") and hands them to
// TerminatingError. One per main cycle; it keeps the last report.
class ErrorReporter {
 public:
  [[noreturn]] void Report(std::string_view message, std::int32_t number, std::int32_t reference);

  // The console text Report would show, without ending the run.
  static std::string FormatReport(std::string_view message, std::int32_t number, std::int32_t reference);

 private:
  std::string levelCode_;
  std::string text_;
  std::int32_t number_ = 0;
  std::int32_t reference_ = 0;
};

}  // namespace zenthor
