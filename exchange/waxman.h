// Exchange with the Waxman chess program: exporting a game, and taking back
// the position file it writes.
//
// The program is the file "waxman.exe" (whatever it really is on this
// machine: a binary or a script with that name). ZENTHOR_WAXMAN, when set,
// names it instead, as a path or as a program found on PATH. It is started
// from an argument vector without arguments, never through a shell, and runs
// on its own: nothing waits for it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rules/chess_types.h"

namespace zenthor {

inline constexpr const char* kWaxmanFileName = "waxman.pos";
inline constexpr const char* kWaxmanCopyName = "~axman.pos";
inline constexpr const char* kWaxmanProgramName = "waxman.exe";

// The command "w" on the moves of the game shown last: writes them to
// "waxman.pos", one long-algebraic move a line, and starts the program.
// waxmanLocation is the program's folder ("/" at its end), asked once when the
// program is neither named by ZENTHOR_WAXMAN nor in the current folder, and
// kept for the run.
void WaxmanExport(std::span<const MoveRecord> shownMoves, std::string& waxmanLocation);

// A typed program location made a folder: "waxman.exe" taken out of it when it
// holds that name (in any letter case), otherwise a "/" added when it does not
// end with one.
std::string WaxmanFolderOf(std::string answer);

// Turns a position file "waxman.pos" written by the Waxman program into the
// playable game file "~axman.pos"; true when it did. Fails silently.
bool ConvertWaxmanPosition();

// The text of "~axman.pos" made from the first bytes (at most 5000) of a
// Waxman position file; nothing when they do not look like one.
std::optional<std::string> ConvertedWaxmanText(std::string_view bytes);

}  // namespace zenthor
