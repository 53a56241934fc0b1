// Opening a file the user named for output: the one path by which every
// command that writes a user's file opens it. The file may already exist; the
// command asks in its own words what to do with it (append, overwrite or
// leave it), then the file is opened for appending or created, and a failure
// either ends the run through the I/O check with the command's reference
// number or is answered the way the command refuses a name it cannot create.
#pragma once

#include <functional>
#include <string>

#include "platform/text_file.h"

namespace zenthor {

// What the user chose for a file that exists.
enum class ExistingFileChoice { kAppend, kOverwrite, kCancel };

// A failure that is not checked: the command refuses the name instead.
inline constexpr int kRefuseOnFailure = 0;

// How one command opens its output file: its question for an existing file,
// and for each way of opening either the reference number of the I/O check
// that ends the run when the opening fails, or kRefuseOnFailure, which calls
// refuse (its message, if any) and leaves the file unopened.
struct OutputFileRules {
  std::function<ExistingFileChoice(const std::string& name)> askExisting;
  int appendCheck = kRefuseOnFailure;
  int overwriteCheck = kRefuseOnFailure;
  int createCheck = kRefuseOnFailure;
  std::function<void(const std::string& name)> refuse;
};

// What became of the file.
enum class OutputFileOpened {
  kCancelled,    // the user chose to leave the existing file as it is
  kRefused,      // it could not be opened; refuse was called
  kCreated,      // a new file
  kAppended,     // an existing file, written at its end
  kOverwritten,  // an existing file, emptied
};

// True when Open... left the file open for writing.
inline bool IsOpen(OutputFileOpened opened) {
  return opened == OutputFileOpened::kCreated || opened == OutputFileOpened::kAppended ||
         opened == OutputFileOpened::kOverwritten;
}

// The question of most commands for an existing file (AskExistingFile):
// append (also an empty reply), overwrite, or cancel.
ExistingFileChoice AskAppendOverwriteCancel(const std::string& name);

// Opens name for writing into file as rules tell: a file that exists (one
// that opens for reading) is asked about; a new one is created.
OutputFileOpened OpenUserOutputFile(platform::TextFileWriter& file, const std::string& name,
                                    const OutputFileRules& rules);

}  // namespace zenthor
