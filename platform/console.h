// The terminal as the program's console: standard output for text, standard
// input for typed lines.
//
// Output is buffered by the C library and flushed before every read, so a
// prompt is always visible when the program waits. Input is read one byte at a
// time straight from the file descriptor, never ahead of the current line:
// the board viewer reads the same input while its window is open.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zenthor::platform {

// Makes sure standard input, output and error are open (on /dev/null when
// the program was started without them), so that no file or connection the
// program opens later takes their place and is read as typed input.
void ConsoleOpen();

// Writes text as it is; a line end is "\n".
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text = {});
void ConsoleFlush();

// Reads one line of standard input (without its line end; a CR before the LF
// is dropped too). At most maxLength characters are kept and the rest of the
// line is read and dropped. Returns nothing at end of input; a last line
// without a line end is still returned.
std::optional<std::string> ConsoleTryReadLine(std::size_t maxLength);

// As ConsoleTryReadLine, but end of input acts as the user closing the
// console window: the run ends at once with exit status 0.
std::string ConsoleReadLine(std::size_t maxLength);

// Closes the console and ends the run with the given status.
[[noreturn]] void ConsoleExit(int status);

}  // namespace zenthor::platform
