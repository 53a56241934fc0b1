// One summary line per game, built from the stored text without parsing the
// moves, and the command "l" that lists them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "collection/game_index.h"

namespace zenthor {

// The value of the tag pair [tag "value"] in text (the tag name matched
// without letter case, first match counts), blanks collapsed; "" when absent
// or "?".
std::string TagValue(std::string_view tag, std::string_view text);

// The summary line of game n (1 <= n <= index.Count()), at most 75
// characters: from the tag pairs of a PGN game, from the first two lines of a
// loose-text game, or else the start of the text. Its number column is 4
// wide; in a collection of more than 9999 games it is as wide as the largest
// number, and the line longer by as much.
std::string GameSummaryLine(const GameIndex& index, int n);

// The game numbers the command prompt and the list move on: the game an empty
// command line stands for, and the default first game of the list.
struct ListCursor {
  std::int32_t NextGame = 1;
  std::int32_t ListStart = 1;
};

// The command "l" on the first count games of the index: with more than 24
// games asks for the first and last game (a bell and nothing listed for
// numbers out of range), then lists them.
void ListGames(const GameIndex& games, int count, ListCursor& cursor);

}  // namespace zenthor
