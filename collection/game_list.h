// One summary line per game, built from the stored text without parsing the
// moves, and the command "l" that lists them.
#pragma once

#include <string>
#include <string_view>

#include "collection/game_index.h"
#include "shell/run_state.h"

namespace zenthor {

// The value of the tag pair [tag "value"] in text (the tag name matched
// without letter case, first match counts), blanks collapsed; "" when absent
// or "?".
std::string TagValue(std::string_view tag, std::string_view text);

// The summary line of game n (1 <= n <= index.Count()), at most 75
// characters: from the tag pairs of a PGN game, from the first two lines of a
// loose-text game, or else the start of the text.
std::string GameSummaryLine(const GameIndex& index, int n);

// The command "l": with more than 24 games asks for the first and last game
// (a bell and nothing listed for numbers out of range), then lists them.
void ListGames(RunState& run, int count);

}  // namespace zenthor
