// File-system services: the search for a file name (with wildcards), erasing
// and renaming, and the home folder in names.
//
// Every service that opens, searches, erases or renames a file takes the name
// as the user typed it: a name beginning with "~/" means the home folder, as
// in a shell. The name itself (shown in messages, kept as a default) keeps the
// "~/".
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// Whether a file is there, told from its status: the file is never opened,
// so that a named pipe, a device or a socket under the name can neither stall
// nor disturb the test. CanOpenForReading: something other than a folder that
// may be read stands under name (a link followed), as the outputs ask before
// they offer to append; IsReadableFile: a regular file that may be read, as
// an input must be.
bool CanOpenForReading(const std::string& name);
bool IsReadableFile(const std::string& name);

// What stands under a name, a link followed: nothing (also a link that leads
// nowhere), a regular file, a folder, or something else (a named pipe, a
// socket, a device).
enum class NameKind { kNothing, kRegularFile, kFolder, kOther };
NameKind KindOfName(const std::string& name);

// The folder that a name lies in, as written in it: the part before its last
// "/" ("/" itself for a name directly under the root); empty for a name
// without "/" (the current folder).
std::string FolderOfName(const std::string& name);

// True if the folder that a name lies in exists (always for the current
// folder).
bool FolderOfNameExists(const std::string& name);

// Opens name for reading and keeps it only when it is a regular file: the
// descriptor, or -1 with ioResult set (the open's own error, or access denied
// for a folder, a named pipe, a socket or a device). Opened without waiting,
// since opening a named pipe for reading would wait for a writer.
int OpenRegularForReading(const std::string& name, int& ioResult);

// The first limit bytes of the regular file name (all of it when it is
// shorter), byte for byte; nothing when it is not a regular file or cannot be
// read.
std::optional<std::string> ReadFileBytes(const std::string& name, std::size_t limit);

// Makes a new file under name holding text. Whatever stands there first goes
// (a file, or a link itself, never what it leads to); the file is then
// created exclusively and never through a link, so that nothing else is ever
// written into. False when it cannot be made whole (a folder under the name,
// a full disk); a part written is removed.
bool WriteNewFile(const std::string& name, std::string_view text);

// A scratch file the program made and that must not outlast the run: it is
// removed when the run ends, however it ends (a normal end, the end of input,
// a terminating error, an interrupt, hang-up or termination signal), unless
// it was handed on with KeepScratchFile (renamed into place, say) before.
void RemoveAtRunEnd(const std::string& name);
void KeepScratchFile(const std::string& name);

// Erase and rename; true on success.
bool EraseFile(const std::string& name);
bool RenameFile(const std::string& from, const std::string& to);

}  // namespace zenthor::platform
