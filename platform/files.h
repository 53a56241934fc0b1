// File-system services: the search for a file name (with wildcards), erasing
// and renaming.
#pragma once

#include <string>

namespace zenthor::platform {

// True if a regular file matches name; "*" and "?" in the name are wildcards
// (other characters match only themselves).
bool FileMatches(const std::string& name);

// True if name can be opened for reading as a file.
bool CanOpenForReading(const std::string& name);

// Erase and rename; true on success.
bool EraseFile(const std::string& name);
bool RenameFile(const std::string& from, const std::string& to);

}  // namespace zenthor::platform
