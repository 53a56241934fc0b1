// Exporting a game to CM4000's input file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "collection/game_index.h"
#include "rules/chess_types.h"

namespace zenthor {

// The CM4000 file offered when nothing else was chosen, and restored by the
// reply "*" to the export's name question. "~/" is the home folder.
inline constexpr std::string_view kCm4000DefaultFileName = "~/cm4000/cmana.txt";

// The longest heading part copied into the export's comment lines.
inline constexpr std::size_t kCm4000HeadingMax = 1000;

// The whole CM4000 input file for a game whose moves are moves: the game's
// heading lines (at most kCm4000HeadingMax characters of them) as lines that
// begin with ";", one line per move pair ("1.e4 e5"), and "; " with the
// result. Every line ends with CR LF.
std::string Cm4000ExportText(const GameEntry& game, std::span<const MoveRecord> moves);

// The command "x" on the game shown last: game gameNumber of the index, whose
// moves are shownMoves. cm4000FileName is offered and kept for the run.
void Cm4000Export(const GameIndex& games, std::int32_t gameNumber, std::span<const MoveRecord> shownMoves,
                  std::string& cm4000FileName);

}  // namespace zenthor
