// Splitting a game's move text into move tokens for the game display, playing
// token i, and naming half-moves ('12.Nf3', '12...Nf6').
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "collection/game_index.h"
#include "interpreter/token_table.h"
#include "rules/chess_game.h"

namespace zenthor {

// Splits the move text of entry (its text from moveStart, moveLength
// characters) into tokens: move numbers ('12.', '12...', '12') are dropped,
// a move number at the end of a line joins the move on the next line, and
// tokens longer than 8 characters are cut. Stops silently after limit tokens
// (at most MaxHalfMoves).
void TokenizeMoveText(TokenTable& table, const GameEntry& entry, int limit);

// Plays token i (1 <= i <= table.count) on game, with repair of sloppy spellings.
bool ApplyToken(ChessGame& game, const TokenTable& table, int i);

struct MoveNumber {
  std::int16_t number = 0;  // (n + 1) / 2
  Colour side = kWhite;      // white when n is odd
};
MoveNumber MoveNumberOf(int n);

// The move number of half-move n, "." for white or "..." for black, then the
// first 8 characters of text: '12.Nf3', '12...Nf6'.
std::string FormatMoveLabel(int n, std::string_view text);

}  // namespace zenthor
