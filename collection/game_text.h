// The rules that turn a game's gathered lines into a stored game: which line
// ends a game, the removal of blanks around periods, and where move 1 begins.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "collection/game_index.h"

namespace zenthor {

// One of the result forms that end a game.
struct TerminatorForm {
  std::string_view form;
  GameResult result;
};

// The terminator of a line whose blanks are already collapsed: the line must
// not end with "]" and its last word must be one of the result forms exactly
// (letter case counts), or "*" (result unknown). Null when the line does not
// end a game.
const TerminatorForm* FindTerminator(std::string_view line);

// The terminator of a line as read from the file (blanks not yet collapsed);
// the same answer FindTerminator gives for the collapsed line.
const TerminatorForm* FindTerminatorRaw(std::string_view line);

// Removes every blank before a period, then every blank after one, in the
// first length bytes of text; returns the new length. One pass.
std::size_t RemoveBlanksAroundPeriods(char* text, std::size_t length);

// Offset of the "1" that begins move 1, or nothing.
std::optional<std::size_t> FindMoveOne(std::string_view text);

// The entry for a stored game text that ended with the given terminator:
// the text, move 1, the move text's length and the result. Nothing when the
// text has no move 1.
std::optional<GameEntry> MakeEntry(GameText storedText, const TerminatorForm& terminator);

// The entry for a game text in its stored form (ending with the terminator
// line), with a copy of the text: the result from its last word, move 1 and
// the move text's length. Nothing when the text does not end with a
// terminator or has no move 1.
std::optional<GameEntry> EntryFromStoredText(std::string_view text);

}  // namespace zenthor
