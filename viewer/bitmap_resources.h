// The viewer's bitmaps and icon, compiled into the library and loaded by
// name: "black" and "white" (the dark and light square), "WhitePawn" ...
// "WhiteKing", "BlackPawn" ... "BlackKing", "PawnMask" ... "KingMask", and the
// window icon "ChessIcon". All are 32 x 32 pixels.
#pragma once

#include <array>
#include <string_view>

#include "viewer/bitmap.h"

namespace zenthor::viewer {

// The named bitmap; an empty one for a name the library does not carry.
Bitmap LoadBitmapResource(std::string_view name);

// The bitmaps one showing of the board needs, loaded once for it. Piece
// arrays are indexed by piece kind - 1 (pawn, knight, bishop, rook, queen,
// king); a mask is black inside the piece's outline and white outside, and a
// piece bitmap is black wherever its mask is white.
struct ViewerBitmaps {
  Bitmap darkSquare;
  Bitmap lightSquare;
  std::array<Bitmap, 6> whitePieces;
  std::array<Bitmap, 6> blackPieces;
  std::array<Bitmap, 6> masks;
};

ViewerBitmaps LoadViewerBitmaps();

// Index 0 to 5 of a piece letter "P" "N" "B" "R" "Q" "K", or -1.
int PieceKindIndex(char pieceLetter);

}  // namespace zenthor::viewer
