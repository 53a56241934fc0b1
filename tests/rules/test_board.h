// Boards written as the piece-placement field of FEN ("rnbqkbnr/pppppppp/8/..."
// from rank 8 down to rank 1), so that tests state positions the way a chess
// player writes them down, independently of the code under test.
#pragma once

#include <string>
#include <string_view>

#include "rules/chess_types.h"

namespace zenthor::testing {

inline constexpr std::string_view kStartPlacement = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR";

// The placement field of board; squares carrying only a marker count as empty.
inline std::string PlacementOf(const Board& board) {
  std::string out;
  for (int rank = 8; rank >= 1; --rank) {
    int empty = 0;
    for (int file = 1; file <= 8; ++file) {
      const Square& square = board[SquareIndex(rank, file)];
      if (square.piece == kNoPiece) {
        ++empty;
        continue;
      }
      if (empty > 0) out += static_cast<char>('0' + empty);
      empty = 0;
      char letter = " pnbrqk"[square.piece];
      if (square.colour == kWhite) letter = static_cast<char>(letter - 'a' + 'A');
      out += letter;
    }
    if (empty > 0) out += static_cast<char>('0' + empty);
    if (rank > 1) out += '/';
  }
  return out;
}

// The board of a placement field, no markers.
inline Board BoardFromPlacement(std::string_view placement) {
  Board board{};
  int rank = 8;
  int file = 1;
  for (char c : placement) {
    if (c == '/') {
      --rank;
      file = 1;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
    } else {
      const bool white = c >= 'A' && c <= 'Z';
      const char lower = white ? static_cast<char>(c - 'A' + 'a') : c;
      const auto kind = std::string_view(" pnbrqk").find(lower);
      board[SquareIndex(rank, file)] = {static_cast<std::uint8_t>(kind), white ? kWhite : kBlack, 0};
      ++file;
    }
  }
  return board;
}

}  // namespace zenthor::testing
