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

// The exit status of a run whose output could not be written (as a failed
// write to an output file, reported by POSIX as 231).
inline constexpr int kOutputFailedStatus = 999;

// Makes sure standard input, output and error are open (on /dev/null when
// the program was started without them), so that no file or connection the
// program opens later takes their place and is read as typed input.
void ConsoleOpen();

// Writes text as it is; a line end is "\n".
void ConsoleWrite(std::string_view text);
void ConsoleWriteLine(std::string_view text = {});
// Whether the last character written ended a line (or nothing was written
// yet), so that the cursor stands at a line's start.
bool ConsoleAtLineStart();

// Sends what was written on. When standard output cannot be written (a full
// disk, a closed pipe) the run ends at once with a message on standard error
// and the status kOutputFailedStatus.
void ConsoleFlush();

// Reads one line of standard input (without its line end; a CR before the LF
// is dropped too). At most maxLength characters are kept and the rest of the
// line is read and dropped. Returns nothing at end of input; a last line
// without a line end is still returned. End of input typed on a terminal
// (Ctrl-D) is remembered: every later read finds the input ended too, as it
// does on a pipe or a file.

std::optional<std::string> ConsoleTryReadLine(std::size_t maxLength);

// One byte of standard input, straight from the file descriptor (nothing is
// read ahead); -1 at end of input or on a read error.
int ConsoleReadByte();

// A reader of lines typed at a terminal, with line editing: given the text
// already on the cursor's line (the prompt) and the longest line to keep, it
// returns the line, or nothing at the end of input.
using TerminalLineReader = std::optional<std::string> (*)(std::string_view prompt, std::size_t maxLength);

// The program hands its line editor to the console here. It is used only
// when standard input and output are both a terminal; any other input is read
// one line at a time as described above, never ahead.
void ConsoleUseTerminalReader(TerminalLineReader reader);

// Remembers that the terminal's input has ended (standard input becomes the
// null device), for readers that met the end of input themselves; nothing
// when standard input is not a terminal. It holds for the whole process, and
// so for every module that reads the console.
void ConsoleEndInput();

// As ConsoleTryReadLine, but end of input acts as the user closing the
// console window: the run ends at once with exit status 0.
std::string ConsoleReadLine(std::size_t maxLength);

// Closes the console and ends the run with the given status. On a terminal
// the last line is ended first, so that the shell's prompt starts a line of
// its own.
[[noreturn]] void ConsoleExit(int status);

}  // namespace zenthor::platform
