// The working storage of one main cycle, created at its start in the order of
// the members below and released at its end in reverse order.
#pragma once

#include <memory>

#include "display/shown_game.h"
#include "interpreter/token_table.h"
#include "rules/chess_game.h"
#include "base/error_reporting.h"
#include "viewer/boardlist.h"

namespace zenthor {

struct CycleStorage {
  ErrorReporter reporter;
  // The one chess model every replay of the cycle resets and refills.
  std::unique_ptr<ChessGame> game = std::make_unique<ChessGame>(reporter);
  // The move tokens of the game being shown, with the tokenizer's two buffers.
  std::unique_ptr<TokenTable> tokens = std::make_unique<TokenTable>();
  // The positions of the game shown last, handed to the board viewer; zero
  // bytes at the start of each cycle.
  std::unique_ptr<BoardList> boards = std::make_unique<BoardList>();
  // The moves of the game shown last, for the export commands.
  std::unique_ptr<ShownGameMoves> shownMoves = std::make_unique<ShownGameMoves>();
};

}  // namespace zenthor
