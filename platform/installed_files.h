// The files installed with the program: the manual, the sample collection and
// the font map lie in its documentation folder, which the installed program
// finds from its own place, as it finds its library, so that an installed
// tree works from any prefix and any current folder.
#pragma once

#include <string>
#include <string_view>

namespace zenthor::platform {

// The installed documentation folder ("<prefix>/share/doc/zenthor" beside
// "<prefix>/bin/zenthor"), or empty when the running program has none beside
// it (a build tree).
std::string InstalledDocFolder();

// name when a file of that name can be opened for reading in the current
// folder; otherwise the file of that name in subfolder ("" for the folder
// itself) of docFolder when that one can; otherwise name.
std::string LocalOrInstalledFile(const std::string& name, std::string_view subfolder, const std::string& docFolder);

// As above, in the running program's installed documentation folder.
std::string LocalOrInstalledFile(const std::string& name, std::string_view subfolder);

}  // namespace zenthor::platform
