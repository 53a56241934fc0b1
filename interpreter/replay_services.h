// What the other commands ask of a game's moves: how many half-moves it has,
// the position after n half-moves, the label of half-move n, and the move text
// up to half-move n. Each resets and refills the one ChessGame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collection/game_index.h"
#include "rules/chess_game.h"

namespace zenthor {

struct HalfMoveCount {
  bool ok = false;
  std::int16_t count = 0;  // when not ok, the half-moves played before the bad one
  std::string message;     // when not ok
};

struct ReplayPosition {
  bool ok = false;
  std::int16_t count = 0;  // half-moves played
  Board board{};           // markers stripped
  std::string message;     // when not ok
};

// The half-moves of the game (at most MaxHalfMoves).
HalfMoveCount CountHalfMoves(ChessGame& game, const GameEntry& entry);

// The position after n half-moves, or after the last move of a shorter game.
// buffer, when given, is a work area the caller keeps from game to game, so
// that a replay takes no memory of its own; it grows to fit the game's move
// text.
ReplayPosition BoardAfter(ChessGame& game, const GameEntry& entry, int n, std::vector<char>* buffer = nullptr);

// Replays as BoardAfter does (without the final board) and calls
// afterEachMove after every half-move played: one replay shows every
// position up to n. ok and message as BoardAfter's, count the half-moves
// played (before the failing one when not ok).
ReplayPosition TraceHalfMoves(ChessGame& game, const GameEntry& entry, int n, std::vector<char>* buffer,
                              std::function<void(const ChessGame&)> afterEachMove);

// The position after exactly n half-moves; "game end passed" when the game
// (or the model's MaxHalfMoves) ends before.
ReplayPosition BoardAtHalfMove(ChessGame& game, const GameEntry& entry, int n);

// '12...Nf6' for half-move 24 whose move is 'Nf6', cut to 8 characters;
// "???" when the game text cannot be read.
std::string HalfMoveLabel(ChessGame& game, const GameEntry& entry, int n);

// The same label with its move number and period(s) whole and only the move
// cut to 8 characters ('13...Rxd7', '100...exd8=Q+'); "???" as above.
std::string WholeHalfMoveLabel(ChessGame& game, const GameEntry& entry, int n);

// The moves of half-moves 1 to n without move numbers, one blank between
// them ('e4 e5 Nf3'); nothing when the game has fewer than n half-moves.
std::optional<std::string> TextUpToHalfMove(ChessGame& game, const GameEntry& entry, int n);

}  // namespace zenthor
