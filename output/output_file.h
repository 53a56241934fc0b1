// Opening a user-named output file that may already exist.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace zenthor {

// How OpenOutputFile treats a file that exists or cannot be written.
enum class OpenMode {
  kOver,    // overwrite without a question; a file that cannot be written ends the run
  kReturn,  // ask append/overwrite/cancel; a file that cannot be written is reported, and the result is false
};

// The word a caller prints after the file name once the file is written.
inline constexpr std::string_view kOutcomeWritten = "written";    // a new file
inline constexpr std::string_view kOutcomeAppended = "appended";  // appended to an existing file
inline constexpr std::string_view kOutcomeCreated = "created";    // an existing file overwritten

// Opens name (cut to kFileNameMax characters) for writing into file, positioned at the
// start (new or overwritten) or at the end (appended), and sets outcomeWord.
// A file exists when it can be opened for reading. A failed append ends the
// run through the I/O check (537). False when the user cancels or, in kReturn
// mode, when the file cannot be written (after " Could not write to " name
// ". Check path name").
bool OpenOutputFile(platform::TextFileWriter& file, std::string_view name, OpenMode mode, std::string& outcomeWord);

// Shows name as the default above prompt, reads an answer of up to
// longestAnswer characters (a non-empty one replaces name), and opens the
// file: an existing one is appended to unless the answer to the question
// begins with "o" (failures end the run through the I/O check, 957 append,
// 956 overwrite); a new one is created, and when that fails " Could not write
// to " name ". Check path name" is shown and the result is false.
bool OpenOutputFileWithPrompt(platform::TextFileWriter& file, std::string_view prompt, std::string& name,
                              std::size_t longestAnswer);

}  // namespace zenthor
