// The small shared pieces of the console dialogue: yes/no questions, the
// question what to do with an existing output file, "press Enter", the bell,
// a timed pause and quitting.
//
// Every read goes through the console, so end of input at any of these prompts
// ends the run with status 0, as closing the console window does.
#pragma once

#include <string>
#include <string_view>

namespace zenthor {

// Reads up to 3 characters; yes only when the reply begins with "y" or "Y".
bool AskYesNo();

// Reads one character until it is y, Y, n or N, reminding the user after any
// other non-empty reply and asking again with " y - yes or n - no? > ".
bool AskYesNoStrict();

// Asks what to do with the existing output file name; returns 'A' (append,
// also for an empty reply), 'O' (overwrite) or 'C' (cancel, also for anything
// else).
char AskExistingFile(std::string_view name);

// A line end, " Press Enter to continue... ", and one line read.
void PressEnterToContinue();

// Writes the bell character and flushes the console.
void Beep();

// Waits |tenths| tenths of a second.
void Pause(int tenths);

// Closes the console and ends the run with status 0.
[[noreturn]] void QuitNow();

// Reads one typed line of at most maxLength characters (longer lines are cut).
std::string ReadReply(std::size_t maxLength);

}  // namespace zenthor
