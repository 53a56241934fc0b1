// Paints the chess board into a raster of 256 x 256 pixels, one 32 x 32
// square at (column * 32, row * 32): the square's bitmap, then the piece by
// mask AND and piece bitmap OR.
#pragma once

#include "viewer/bitmap_resources.h"
#include "viewer/change_list.h"
#include "viewer/decoded_board.h"
#include "viewer/raster.h"

namespace zenthor::viewer {

inline constexpr int kBoardPixels = 8 * kSquarePixels;

// Dark when column + row is odd (a1, column 0 and row 7, is dark).
bool IsDarkSquare(SquarePlace place);

void PaintSquareBackground(Raster& raster, const ViewerBitmaps& bitmaps, SquarePlace place);
void PaintPiece(Raster& raster, const ViewerBitmaps& bitmaps, const DecodedBoard& squares, SquarePlace place);
void InvertSquare(Raster& raster, SquarePlace place);

// Every square, rank 1 to 8 and file a to h: background, then piece.
void PaintBoard(Raster& raster, const ViewerBitmaps& bitmaps, const DecodedBoard& squares);

}  // namespace zenthor::viewer
