// The file routines of the console dialogue. File names handed to them are cut
// to kFileNameMax characters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text_file.h"

namespace zenthor {

// The longest file name read or passed anywhere: a short string, so that any
// ordinary path works (a name typed longer is cut to it).
inline constexpr std::size_t kFileNameMax = 255;

// name cut to kFileNameMax characters.
std::string FileNameOf(std::string_view name);

// When name holds no "." and extensions (3-letter groups one after another,
// e.g. "pgntxtposdoc") is not empty: name + "." + the first group that names
// a regular file that may be read (told from its status, not by opening it).
// Otherwise, or when none is there, name unchanged. A list whose length is
// not a multiple of 3 ends the run ("Logic MiscUnit 397").
std::string AddDefaultExtension(std::string_view name, std::string_view extensions);

// True if a regular file matches name ("*" and "?" are wildcards).
bool FileExists(std::string_view name);

// True if the file exists (existed set) or could be created (and is erased
// again). False when something other than a regular file has the name: it
// is left as it is.
bool CanCreateFile(std::string_view name, bool& existed);

// Erases the file; errors are ignored.
void DeleteFile(std::string_view name);

// The first limit bytes of the file (all of it when it is shorter), byte for
// byte; nothing when it is not a regular file or cannot be opened.
std::optional<std::string> ReadFileText(std::string_view name, std::size_t limit);

// The line shown above a prompt that offers a default: a line end, then
// blanks so that "default > " ends where prompt ends (|length - 10| of them),
// "default > ", value and a line end.
void ShowDefault(std::string_view prompt, std::string_view value);

// The file-name prompt with a default: offers name, reads a reply ("exit"
// anywhere in it cancels), tries the extensions and opens the file for
// reading into file. False when cancelled, or after " Could not open " name
// ". " hint when the file does not open.
bool PromptOpenFile(std::string& name, platform::TextFileReader& file, std::string_view extensions,
                    std::string_view what, std::string_view hint);

}  // namespace zenthor
