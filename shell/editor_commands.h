// The commands built on the editor: "e" (edit the collection, optionally
// switch to another file, and restart), "n" (notes), "i" (the manual) and
// "a" (about), with the banner.
#pragma once

#include <string>

#include "shell/run_state.h"

namespace zenthor {

inline constexpr const char* kNotesFileName = "NotesZ7.txt";
inline constexpr const char* kReadMeFileName = "ReadMeZ7.txt";

// The command "e" with the line as typed (blanks collapsed). False when the
// main cycle is to restart with the collection file named.
bool EditCommand(RunState& run, const std::string& line);

void NotesCommand();
void InfoCommand();
void AboutCommand();

// The program's name, version and purpose.
void ShowBanner();

}  // namespace zenthor
