// Showing a game: its moves replayed into a list of packed positions, its
// number and text printed in the console, and the positions handed to the
// board viewer.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "collection/game_index.h"
#include "display/shown_game.h"
#include "interpreter/token_table.h"
#include "rules/chess_game.h"
#include "viewer/boardlist.h"

namespace zenthor {

// What showing a game works in: the cycle's one chess model, its move tokens
// and board list, and the copy of the shown game's moves.
struct ShowGameStorage {
  ChessGame& game;
  TokenTable& tokens;
  BoardList& boards;
  ShownGameMoves& shownMoves;
};

// Shows game n (1 <= n <= games.Count()). Afterwards the board list and the
// shown-game moves describe game n. True when the viewer showed it.
bool ShowGame(const GameIndex& games, std::int32_t n, const ShowGameStorage& storage);

// The replay part of showing a game: its moves tokenized and played from the
// starting position into the board list, and kept as the shown game's moves.
// Returns the report of the first move that could not be played
// ('Bad move: (12...Nxe4)'), or an empty text.
std::string ReplayForShowing(const GameEntry& entry, const ShowGameStorage& storage);

// The move text the display tokenizes when it holds comments, variations,
// annotation glyphs or black's move numbers ('19...Kh7'): bracketed text, line breaks and glyphs blanked, blanks
// collapsed, no blank after a period, black's move numbers ('12...') removed
// after the first three characters.
std::string CleanMoveText(std::string_view moveText);

// True when the move text needs CleanMoveText before it is tokenized.
bool NeedsCleaning(std::string_view moveText);

}  // namespace zenthor
