/*
 * Builds every viewer bitmap at request time from solid fills and the character grids of the piece
 * art, and hands each one out by name. LoadBitmapResource matches the name against the square,
 * piece, mask and icon builders. LoadViewerBitmaps calls it once for each name the board needs. A
 * name the dispatcher does not match leaves an empty bitmap in the set.
 */
#include "viewer/bitmap_resources.h"

#include <string>

#include "viewer/resources/piece_art.h"

namespace zenthor::viewer {

Bitmap MakeBitmap(int width, int height, Rgb fill) {
  // The pixel vector gets width * height entries, all equal to fill; the product is taken in int
  // before the cast.
  return {width, height, std::vector<Rgb>(static_cast<std::size_t>(width * height), fill)};
}

namespace {

// The order gives the kind indices 0 to 5 used for the piece art, for PieceKindIndex's "PNBRQK"
// and for the ViewerBitmaps arrays.
constexpr std::string_view kKindNames[6] = {"Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};

// A board square: a one-pixel black frame round the given colour.
Bitmap SquareBitmap(Rgb interior) {
  Bitmap square = MakeBitmap(kSquarePixels, kSquarePixels, kBlack);
  for (int y = 1; y < kSquarePixels - 1; ++y) {
    for (int x = 1; x < kSquarePixels - 1; ++x) square.at(x, y) = interior;
  }
  return square;
}

// A mask pixel is black wherever the art grid holds any character other than '.', and white
// elsewhere.
Bitmap MaskBitmap(int kind) {
  Bitmap mask = MakeBitmap(kSquarePixels, kSquarePixels, kWhite);
  for (int y = 0; y < kSquarePixels; ++y) {
    for (int x = 0; x < kSquarePixels; ++x) {
      if (resources::kPieceArt[kind][y][x] != '.') mask.at(x, y) = kBlack;
    }
  }
  return mask;
}

// Only 'Y' and 'o' cells take a colour and every other cell stays black, so ORing this over a
// square already ANDed with the mask changes nothing outside the outline.
Bitmap PieceBitmap(int kind, Rgb bright, Rgb dark) {
  Bitmap piece = MakeBitmap(kSquarePixels, kSquarePixels, kBlack);
  for (int y = 0; y < kSquarePixels; ++y) {
    for (int x = 0; x < kSquarePixels; ++x) {
      const char c = resources::kPieceArt[kind][y][x];
      if (c == 'Y') piece.at(x, y) = bright;
      if (c == 'o') piece.at(x, y) = dark;
    }
  }
  return piece;
}

// The window icon: a white knight on a light square.
Bitmap IconBitmap() {
  Bitmap icon = SquareBitmap(kCyan);
  // Kind 1 is "Knight" in kKindNames order; a mask pixel that is black takes the knight's pixel,
  // and the rest keeps the light square.
  const Bitmap mask = MaskBitmap(1);
  const Bitmap knight = PieceBitmap(1, kYellow, kOlive);
  for (std::size_t i = 0; i < icon.pixels.size(); ++i) {
    if (mask.pixels[i] == kBlack) icon.pixels[i] = knight.pixels[i];
  }
  return icon;
}

// An exact, case-sensitive match against the six names; anything else gives -1.
int KindOfName(std::string_view name) {
  for (int kind = 0; kind < 6; ++kind) {
    if (name == kKindNames[kind]) return kind;
  }
  return -1;
}

}  // namespace

Bitmap LoadBitmapResource(std::string_view name) {
  if (name == "black") return SquareBitmap(kDarkCyan);
  if (name == "white") return SquareBitmap(kCyan);
  if (name == "ChessIcon") return IconBitmap();
  // Example: "WhiteQueen" loses its five-letter prefix to give "Queen", which is kind 4, a yellow
  // and olive queen. A name that fails here falls through to the later checks and in the end to
  // the empty bitmap.
  if (name.starts_with("White")) {
    const int kind = KindOfName(name.substr(5));
    if (kind >= 0) return PieceBitmap(kind, kYellow, kOlive);
  }
  if (name.starts_with("Black")) {
    const int kind = KindOfName(name.substr(5));
    if (kind >= 0) return PieceBitmap(kind, kRed, kDarkRed);
  }
  if (name.ends_with("Mask")) {
    // Example: "KnightMask" without its four-letter suffix is "Knight", which is kind 1.
    const int kind = KindOfName(name.substr(0, name.size() - 4));
    if (kind >= 0) return MaskBitmap(kind);
  }
  return {};
}

ViewerBitmaps LoadViewerBitmaps() {
  ViewerBitmaps bitmaps;
  bitmaps.darkSquare = LoadBitmapResource("black");
  bitmaps.lightSquare = LoadBitmapResource("white");
  for (int kind = 0; kind < 6; ++kind) {
    const std::string kindName(kKindNames[kind]);
    bitmaps.whitePieces[kind] = LoadBitmapResource("White" + kindName);
    bitmaps.blackPieces[kind] = LoadBitmapResource("Black" + kindName);
    bitmaps.masks[kind] = LoadBitmapResource(kindName + "Mask");
  }
  return bitmaps;
}

// The index is the letter's position in "PNBRQK"; a space (an empty square) or any other letter
// gives -1.
int PieceKindIndex(char pieceLetter) {
  constexpr std::string_view kLetters = "PNBRQK";
  const auto at = kLetters.find(pieceLetter);
  return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

}  // namespace zenthor::viewer
