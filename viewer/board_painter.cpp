/*
 * Paints squares and pieces into a raster at 32-pixel steps, using the loaded bitmaps. PaintBoard
 * runs background then piece for every square, and the same two steps plus InvertSquare also serve
 * single-square redraws.
 */
#include "viewer/board_painter.h"

namespace zenthor::viewer {

// Example: a1 is column 0 and row 7, sum 7, so dark; h1 is column 7 and row 7, sum 14, so light.
bool IsDarkSquare(SquarePlace place) { return (place.column + place.row) % 2 == 1; }

void PaintSquareBackground(Raster& raster, const ViewerBitmaps& bitmaps, SquarePlace place) {
  const Bitmap& square = IsDarkSquare(place) ? bitmaps.darkSquare : bitmaps.lightSquare;
  raster.Copy(square, place.column * kSquarePixels, place.row * kSquarePixels);
}

void PaintPiece(Raster& raster, const ViewerBitmaps& bitmaps, const DecodedBoard& squares, SquarePlace place) {
  // The decoded board is indexed by rank - 1 and row is 8 - rank, so rank - 1 equals 7 - row.
  const DecodedSquare& square = squares[7 - place.row][place.column];
  const int kind = PieceKindIndex(square.piece);
  if (kind < 0) return;
  const Bitmap& piece = square.colour == 'B' ? bitmaps.blackPieces[kind] : bitmaps.whitePieces[kind];
  const int x = place.column * kSquarePixels;
  const int y = place.row * kSquarePixels;
  // The AND blacks out the piece's outline area and the OR then puts the piece's colours there,
  // keeping the square's pixels outside the outline; swapping the two steps would wipe the piece.
  raster.And(bitmaps.masks[kind], x, y);
  raster.Or(piece, x, y);
}

void InvertSquare(Raster& raster, SquarePlace place) {
  raster.Invert(place.column * kSquarePixels, place.row * kSquarePixels, kSquarePixels, kSquarePixels);
}

void PaintBoard(Raster& raster, const ViewerBitmaps& bitmaps, const DecodedBoard& squares) {
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      const SquarePlace place{file - 1, 8 - rank};
      PaintSquareBackground(raster, bitmaps, place);
      PaintPiece(raster, bitmaps, squares, place);
    }
  }
}

}  // namespace zenthor::viewer
