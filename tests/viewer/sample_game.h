// Board lists for the viewer's tests and measurements, built by playing moves
// on a packed board the way the program packs its positions: a pawn's
// two-square step leaves code 14 (white) or 15 (black) on the square passed
// over until the next move.
#pragma once

#include <string_view>

#include "viewer/boardlist.h"

namespace zenthor::viewer::testing {

// Square codes: piece kind * 2 + colour (0 white, 1 black).
inline constexpr std::uint8_t kWhitePawn = 2, kBlackPawn = 3, kWhiteKnight = 4, kBlackKnight = 5;

PackedBoard StartingPosition();

// Plays moves given as from-to squares ("e2e4"); castling is the king's move
// ("e1g1"), an en-passant capture the pawn's ("e5d6"), and a promotion names
// the new piece after the squares ("b7a8q").
class BoardListBuilder {
 public:
  BoardListBuilder();
  void Move(std::string_view fromTo);
  const BoardList& list() const { return list_; }
  BoardList& list() { return list_; }

 private:
  BoardList list_{};
  PackedBoard board_{};
};

// 1.e4 Nf6 2.e5 d5 3.exd6 (en passant) exd6 4.Nf3 Be7 5.Bc4 O-O 6.O-O:
// eleven half-moves, boards 0 to 11.
BoardList SampleGame();

// Knights going out and back again, 400 half-moves: boards 0 to 400.
BoardList LongGame();

}  // namespace zenthor::viewer::testing
