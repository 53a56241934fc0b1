/*
 * Checks the bitmaps the viewer loads, the Raster that combines bitmaps pixel by pixel, and
 * PaintBoard, which draws a decoded position. The resource tests compare every pixel with the
 * palette constants. The Raster test traces hand-worked AND, OR and invert values. The board test
 * rebuilds the expected pixels of three squares from the square colours, the pawn mask and the
 * piece bitmaps, and compares them with what was painted.
 */
#include "viewer/board_painter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/viewer/sample_game.h"

namespace zenthor::viewer {
namespace {

// Each name is joined with "Mask" or with a side prefix ("White", "Black") to form a resource
// name.
constexpr const char* kKinds[6] = {"Pawn", "Knight", "Bishop", "Rook", "Queen", "King"};

TEST(BitmapResources, SquaresHaveABlackFrameRoundTheirColour) {
  // "black" is the dark square and "white" the light one; each must be 32 by 32 with a one-pixel
  // black border.
  for (const auto& [name, interior] : {std::pair{"black", kDarkCyan}, std::pair{"white", kCyan}}) {
    const Bitmap square = LoadBitmapResource(name);
    ASSERT_EQ(square.width, 32);
    ASSERT_EQ(square.height, 32);
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const bool frame = x == 0 || y == 0 || x == 31 || y == 31;
        ASSERT_EQ(square.at(x, y), frame ? kBlack : interior) << name << " at " << x << "," << y;
      }
    }
  }
}

// Each piece: black wherever its mask is white, only its side's two colours
// (and black) inside, and a shape of its own.
TEST(BitmapResources, PiecesFitTheirMasksInTheirSidesColours) {
  // Each mask's set of inside pixels goes in here. Six distinct entries at the end mean no two
  // kinds share a shape.
  std::set<std::vector<bool>> shapes;
  for (const char* kind : kKinds) {
    const Bitmap mask = LoadBitmapResource(std::string(kind) + "Mask");
    ASSERT_EQ(mask.pixels.size(), 32u * 32u) << kind;
    std::vector<bool> inside;
    for (const Rgb& pixel : mask.pixels) {
      ASSERT_TRUE(pixel == kBlack || pixel == kWhite) << kind;
      // Black in a mask marks the inside of the piece.
      inside.push_back(pixel == kBlack);
    }
    shapes.insert(inside);
    for (const auto& [side, bright, dark] : {std::tuple{"White", kYellow, kOlive}, std::tuple{"Black", kRed, kDarkRed}}) {
      const Bitmap piece = LoadBitmapResource(std::string(side) + kind);
      ASSERT_EQ(piece.pixels.size(), mask.pixels.size()) << side << kind;
      int bright_pixels = 0;
      for (std::size_t i = 0; i < piece.pixels.size(); ++i) {
        const Rgb& pixel = piece.pixels[i];
        if (!inside[i]) {
          ASSERT_EQ(pixel, kBlack) << side << kind;
        }
        ASSERT_TRUE(pixel == kBlack || pixel == bright || pixel == dark) << side << kind;
        bright_pixels += pixel == bright;
      }
      // More than 60 bright pixels, so a piece is not drawn only in its dark shade and black.
      EXPECT_GT(bright_pixels, 60) << side << kind;
    }
  }
  EXPECT_EQ(shapes.size(), 6u);
  // A known non-piece resource loads at full size, while an unknown name gives an empty bitmap and
  // no failure.
  EXPECT_EQ(LoadBitmapResource("ChessIcon").pixels.size(), 32u * 32u);
  EXPECT_TRUE(LoadBitmapResource("PurpleKing").empty());
}

TEST(Raster, CombinesColourByColourAndClipsAtItsEdges) {
  Raster raster(4, 4);
  // The raster starts black, so copying at (1,1) shows the bitmap's colour unchanged.
  raster.Copy(MakeBitmap(2, 2, Rgb{0xF0, 0x0F, 0xAA}), 1, 1);
  // At (2,2) each channel is ANDed: 0xF0&0x3C=0x30, 0x0F&0xFF=0x0F, 0xAA&0x0F=0x0A.
  raster.And(MakeBitmap(2, 2, Rgb{0x3C, 0xFF, 0x0F}), 2, 2);
  // ORed onto the black pixel at (3,3), the colour appears unchanged.
  raster.Or(MakeBitmap(2, 2, Rgb{0x01, 0x10, 0x00}), 3, 3);  // three of its pixels fall outside
  EXPECT_EQ(raster.at(1, 1), (Rgb{0xF0, 0x0F, 0xAA}));
  EXPECT_EQ(raster.at(2, 2), (Rgb{0x30, 0x0F, 0x0A}));
  EXPECT_EQ(raster.at(3, 3), (Rgb{0x01, 0x10, 0x00}));
  // This covers pixels 0 and 1 in each direction, not (2,2). Black (0,0) becomes white, and
  // 0xF0,0x0F,0xAA becomes 0x0F,0xF0,0x55.
  raster.Invert(0, 0, 2, 2);
  EXPECT_EQ(raster.at(0, 0), kWhite);
  EXPECT_EQ(raster.at(1, 1), (Rgb{0x0F, 0xF0, 0x55}));
  EXPECT_EQ(raster.at(2, 2), (Rgb{0x30, 0x0F, 0x0A}));
  raster.Copy(Bitmap{}, 0, 0);  // an empty bitmap draws nothing
  EXPECT_EQ(raster.at(0, 0), kWhite);
}

// The whole board: a1 dark, pieces by mask AND and piece OR over the square,
// and the passed-over square of a two-square step drawn empty.
TEST(PaintBoard, DrawsSquaresAndPiecesWhereTheyBelong) {
  const BoardList list = testing::SampleGame();
  const ViewerBitmaps bitmaps = LoadViewerBitmaps();
  Raster raster(kBoardPixels, kBoardPixels);
  PaintBoard(raster, bitmaps, DecodeListBoard(&list, 1));  // after 1.e4: e3 carries code 14

  // Row 0 is rank 8 at the top, so "e4" gives column 4, row 4.
  auto squareAt = [](const char* name) { return SquarePlace{name[0] - 'a', 8 - (name[1] - '0')}; };
  auto interior = [&](const char* name) {
    const SquarePlace place = squareAt(name);
    // The +1 steps past the black border to the square's own colour.
    return raster.at(place.column * 32 + 1, place.row * 32 + 1);
  };
  EXPECT_TRUE(IsDarkSquare(squareAt("a1")));
  EXPECT_FALSE(IsDarkSquare(squareAt("h1")));
  EXPECT_EQ(interior("a1"), kDarkCyan);
  EXPECT_EQ(interior("h1"), kCyan);
  // e3 holds the passed-over code 14 but must paint as a plain dark square.
  EXPECT_EQ(interior("e3"), kDarkCyan);

  const SquarePlace e3 = squareAt("e3");
  const SquarePlace e4 = squareAt("e4");
  const SquarePlace e7 = squareAt("e7");
  const Bitmap& mask = bitmaps.masks[0];
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Rgb background = (x == 0 || y == 0 || x == 31 || y == 31) ? kBlack : kDarkCyan;
      ASSERT_EQ(raster.at(e3.column * 32 + x, e3.row * 32 + y), background);
      // e4 is a light square, so its interior is cyan, while its border stays black.
      const Rgb lightBackground = background == kBlack ? kBlack : kCyan;
      const bool inside = mask.at(x, y) == kBlack;
      // Inside the mask the AND leaves black and the OR adds the piece pixel. Outside it the AND
      // with white keeps the square and the OR with the piece's black changes nothing.
      ASSERT_EQ(raster.at(e4.column * 32 + x, e4.row * 32 + y),
                inside ? bitmaps.whitePieces[0].at(x, y) : lightBackground);
      ASSERT_EQ(raster.at(e7.column * 32 + x, e7.row * 32 + y),
                inside ? bitmaps.blackPieces[0].at(x, y) : background);
    }
  }
}

}  // namespace
}  // namespace zenthor::viewer
