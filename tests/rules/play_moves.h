// Plays a list of move texts on a ChessGame, stopping at the first that fails.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "rules/chess_game.h"
#include "tests/rules/test_board.h"

namespace zenthor::testing {

// Empty when every move was played, else the move that failed.
inline std::string PlayMoves(ChessGame& game, std::initializer_list<std::string_view> moves) {
  for (std::string_view move : moves) {
    if (!game.ApplyMoveText(move)) return std::string(move);
  }
  return {};
}

// Plays a blank-separated list of move texts.
inline std::string PlayLine(ChessGame& game, std::string_view line) {
  while (!line.empty()) {
    const auto blank = line.find(' ');
    const std::string_view move = line.substr(0, blank);
    if (!move.empty() && !game.ApplyMoveText(move)) return std::string(move);
    if (blank == std::string_view::npos) break;
    line.remove_prefix(blank + 1);
  }
  return {};
}

inline std::string PlacementNow(const ChessGame& game) {
  Board board;
  game.ExportBoard(board, true);
  return PlacementOf(board);
}

}  // namespace zenthor::testing
