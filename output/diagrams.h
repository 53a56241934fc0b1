// Chessboard diagrams for a word processor with a chess font.
#pragma once

#include <cstdint>
#include <string>

#include "collection/game_index.h"
#include "rules/chess_game.h"

namespace zenthor {

// The command "d" ("d*" for several diagrams with options) on game
// gameNumber, the game shown last, replayed in the one chess model.
void DiagramExport(const GameIndex& games, std::int32_t gameNumber, ChessGame& game, const std::string& line);

}  // namespace zenthor
