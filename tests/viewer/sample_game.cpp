/*
 * Builds board lists for the tests by playing from-to moves on one working board and copying it
 * into the list after each move. StartingPosition fills a packed board. BoardListBuilder keeps
 * that board as the current position and list_ as the history, with lastIndex on the newest board.
 * Move first clears the previous passed-over marker, then handles en passant, the two-square step,
 * the castling rook and promotion, and only then moves the piece.
 */
#include "tests/viewer/sample_game.h"

#include <cstdlib>

namespace zenthor::viewer::testing {

namespace {

// Files and ranks are 1-based: "e4" gives file 5, rank 4.
int FileOf(std::string_view square) { return square[0] - 'a' + 1; }
int RankOf(std::string_view square) { return square[1] - '0'; }

}  // namespace

PackedBoard StartingPosition() {
  PackedBoard board{};
  // Black's back rank uses the same codes plus one, the colour bit.
  constexpr std::uint8_t kBackRank[8] = {8, 4, 6, 10, 12, 6, 4, 8};  // R N B Q K B N R, white
  for (int file = 1; file <= 8; ++file) {
    SetPackedSquareCode(board, 1, file, kBackRank[file - 1]);
    SetPackedSquareCode(board, 2, file, kWhitePawn);
    SetPackedSquareCode(board, 7, file, kBlackPawn);
    SetPackedSquareCode(board, 8, file, static_cast<std::uint8_t>(kBackRank[file - 1] + 1));
  }
  return board;
}

// Board 0 is the starting position and lastIndex is 0.
BoardListBuilder::BoardListBuilder() : board_(StartingPosition()) {
  list_.lastIndex = 0;
  list_.boards[0] = board_;
}

void BoardListBuilder::Move(std::string_view fromTo) {
  const std::string_view from = fromTo.substr(0, 2);
  const std::string_view to = fromTo.substr(2, 2);
  // Last move's passed-over square is empty again.
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      // Kind 7 is the passed-over code 14 or 15. It must be cleared first, so that a diagonal pawn
      // move onto that square below sees it as empty and is taken as en passant.
      if ((PackedSquareCode(board_, rank, file) >> 1) == 7) SetPackedSquareCode(board_, rank, file, 0);
    }
  }
  std::uint8_t code = PackedSquareCode(board_, RankOf(from), FileOf(from));
  const int kind = code >> 1;
  const int fileStep = FileOf(to) - FileOf(from);
  const int rankStep = RankOf(to) - RankOf(from);
  // For "e5d6" the target is empty, so the pawn beside it on e5's rank and d6's file, d5, is
  // removed.
  if (kind == 1 && fileStep != 0 && PackedSquareCode(board_, RankOf(to), FileOf(to)) == 0) {
    SetPackedSquareCode(board_, RankOf(from), FileOf(to), 0);  // en passant
  }
  if (kind == 1 && std::abs(rankStep) == 2) {
    // For "e2e4" the step is 2, so e3 gets 14 plus the pawn's colour bit.
    SetPackedSquareCode(board_, RankOf(from) + rankStep / 2, FileOf(from), static_cast<std::uint8_t>(14 + (code & 1)));
  }
  // The king moving two files brings the rook along: "e1g1" moves h1 to f1, "e1c1" moves a1 to d1.
  if (kind == 6 && std::abs(fileStep) == 2) {
    const int rookFrom = fileStep > 0 ? 8 : 1;
    const int rookTo = fileStep > 0 ? 6 : 4;
    const std::uint8_t rook = PackedSquareCode(board_, RankOf(from), rookFrom);
    SetPackedSquareCode(board_, RankOf(from), rookFrom, 0);
    SetPackedSquareCode(board_, RankOf(from), rookTo, rook);
  }
  if (fromTo.size() == 5) {
    const std::string_view kinds = "pnbrqk";
    // For "b7a8q" the letter is at index 4, so the code is (4+1)*2 plus the colour bit, 10 for
    // White.
    code = static_cast<std::uint8_t>((kinds.find(fromTo[4]) + 1) * 2 + (code & 1));
  }
  SetPackedSquareCode(board_, RankOf(from), FileOf(from), 0);
  SetPackedSquareCode(board_, RankOf(to), FileOf(to), code);
  ++list_.lastIndex;
  list_.boards[list_.lastIndex] = board_;
}

BoardList SampleGame() {
  BoardListBuilder game;
  for (const char* move : {"e2e4", "g8f6", "e4e5", "d7d5", "e5d6", "e7d6", "g1f3", "f8e7", "f1c4", "e8g8", "e1g1"}) {
    game.Move(move);
  }
  return game.list();
}

BoardList LongGame() {
  BoardListBuilder game;
  constexpr const char* kCycle[4] = {"g1f3", "g8f6", "f3g1", "f6g8"};
  // Every four half-moves restore the start, so after 400 board 400 equals board 0.
  for (int i = 0; i < 400; ++i) game.Move(kCycle[i % 4]);
  return game.list();
}

}  // namespace zenthor::viewer::testing
