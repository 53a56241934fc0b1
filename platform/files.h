// File-system services: the search for a file name (with wildcards), erasing
// and renaming, and the home folder in names.
//
// Every service that opens, searches, erases or renames a file takes the name
// as the user typed it: a name beginning with "~/" means the home folder, as
// in a shell. The name itself (shown in messages, kept as a default) keeps the
// "~/".
#pragma once

#include <string>

namespace zenthor::platform {

// The home folder: $HOME, or the account's home folder when HOME is unset or
// empty; empty when neither is known.
std::string HomeFolder();

// name with a leading "~/" replaced by the home folder ($HOME, or the
// account's home folder when HOME is unset or empty) and "/"; any other name
// unchanged.
std::string ExpandHome(const std::string& name);

// True if a regular file matches name; "*" and "?" in the name are wildcards
// (other characters match only themselves).
bool FileMatches(const std::string& name);

// True if anything is found under name itself (a file, a folder, a device, a
// named pipe, a link even when it leads nowhere); no wildcards.
bool NameTaken(const std::string& name);

// True if name is a named pipe or a socket (a link is followed): opening it
// would wait for, or talk to, another program.
bool IsPipeOrSocket(const std::string& name);

// True if name can be opened for reading as a file.
bool CanOpenForReading(const std::string& name);

// Erase and rename; true on success.
bool EraseFile(const std::string& name);
bool RenameFile(const std::string& from, const std::string& to);

// Puts the file from in the place of the existing file to in one step (to is
// never missing in between), with the permissions of the file it replaces;
// true on success. On failure both stay as they were.
bool ReplaceFile(const std::string& from, const std::string& to);

}  // namespace zenthor::platform
