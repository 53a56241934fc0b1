// Starting another program, always from an argument vector (never through a
// shell).
#pragma once

#include <string>
#include <vector>

namespace zenthor::platform {

// Starts the program argv[0] (looked up on PATH when it holds no "/") with
// the arguments argv[1...]. True when the program started, that is when it
// could be executed.
//
// With wait set the program shares the terminal and this call returns once it
// has ended. Otherwise it runs on its own: its standard input and output are
// /dev/null (so it cannot take the console's typed lines) and it is not a
// child of this process, so it never needs reaping.
bool StartProgram(const std::vector<std::string>& argv, bool wait);

// True when StartProgram could find program: a name holding "/" must be an
// executable file there; any other name an executable file in a folder of
// PATH (an empty entry standing for the current folder).
bool ProgramExists(const std::string& program);

}  // namespace zenthor::platform
