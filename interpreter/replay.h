// Replay requests: clean a copy of a game's move text as asked (line breaks,
// comments and variations, move numbers), replay its moves from the starting
// position up to a limit, and report the half-moves played, the final
// position or the first move that could not be played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "rules/chess_game.h"

namespace zenthor {

struct ReplayRequest {
  // Keywords naming the steps, found anywhere in the text: "Car" carriage
  // returns to blanks, "Ann" comments, variations and glyphs removed, "Pur"
  // move numbers removed (and only the first move played), "Brd" the final
  // board wanted. Emptied by RunReplay.
  std::string sections;
  // The replay stops once this many half-moves are played (at most
  // MaxHalfMoves); the first move is always examined.
  std::int16_t limit = 0;
  // Characters of the text to use; 0 means the whole text.
  std::int32_t textLength = 0;
  // Optional work buffer of the caller for the cleaned copy, with its size
  // including the end mark; the cleaned text stays there for the caller.
  char* buffer = nullptr;
  std::size_t bufferSize = 0;
  // Optional: called after every half-move played, with the model at that
  // position (a search that looks at every position of one replay).
  std::function<void(const ChessGame&)> afterEachMove;

  // Results.
  std::int16_t playedCount = 0;
  Board board{};        // with "Brd": the final position, markers stripped
  std::string message;  // when the replay fails: "Bad move: (12...Nxe4)"
};

// Resets game and replays text as the request asks. False when a move cannot
// be played: the message names it and game stays at the position before it.
bool RunReplay(ChessGame& game, ReplayRequest& request, const char* text);

// Replays a move text (words separated by blanks or CRs, move numbers
// allowed) from the starting position and blanks every en-passant mark that
// follows a capture en passant ('dxe6 e.p.'), up to the first move that
// cannot be played. The text keeps its length; game is left where the replay
// stopped.
void BlankEnPassantMarks(ChessGame& game, char* text, std::size_t length);

// Blanks comments in braces, variations in parentheses, bracketed text and
// numeric annotation glyphs ('$14') in place, then collapses the blanks.
void StripAnnotations(char* text);

}  // namespace zenthor
