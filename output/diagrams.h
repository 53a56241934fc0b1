// Chessboard diagrams for a word processor with a chess font: "d" writes one
// board at a chosen half-move, "d*" a sheet of boards side by side and in
// rows. Every square is one byte of the font, looked up in the font map.
#pragma once

#include <cstdint>
#include <string>

#include "collection/game_index.h"
#include "output/diagram_plan.h"
#include "output/font_map.h"
#include "rules/chess_game.h"

namespace zenthor {

// The command "d" ("d*" for a sheet, told by the "*" as the line's second
// character) on game gameNumber, the game shown last, replayed in the one
// chess model. The font map is loaded from fonts when first needed.
void DiagramExport(const GameIndex& games, std::int32_t gameNumber, ChessGame& game, const std::string& line,
                   FontMapSource& fonts);

// Writes the sheet of the plan's boards, half-moves start to finish, to
// fileName (an existing file is appended to or overwritten as the user
// chooses). True when the sheet was completed.
bool WriteDiagramSheet(const std::string& fileName, ChessGame& game, const GameEntry& entry,
                       const DiagramPlan& plan, const DiagramOptions& options, FontMapSource& fonts);

}  // namespace zenthor
