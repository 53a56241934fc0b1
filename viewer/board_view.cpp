#include "viewer/board_view.h"

#include <FL/fl_draw.H>

#include <string>

#include "viewer/board_painter.h"

namespace zenthor::viewer {

namespace {

constexpr int kBoardLeft = 3;
constexpr int kBoardTop = 3;

std::size_t IndexOf(SquarePlace place) { return static_cast<std::size_t>(place.row * 8 + place.column); }

std::string SquareName(SquarePlace place) {
  return {static_cast<char>('a' + place.column), static_cast<char>('8' - place.row)};
}

}  // namespace

BoardView::BoardView(const ViewerBoard& board, const ViewerBitmaps& bitmaps, const Tracer& trace)
    : Fl_Widget(kBoardLeft, kBoardTop, kBoardPixels, kBoardPixels),
      board_(board), bitmaps_(bitmaps), trace_(trace), raster_(kBoardPixels, kBoardPixels) {}

// Squares of steps not yet drawn add up, so two steps handled before one draw
// lose nothing.
void BoardView::RedrawChanged(const ChangeList& changes) {
  for (int i = 0; i < changes.count; ++i) pending_.set(IndexOf(changes.places[i]));
  if (pending_.any()) damage(FL_DAMAGE_USER1);
}

void BoardView::RedrawAll() {
  pending_.reset();
  redraw();
}

void BoardView::draw() {
  if ((damage() & ~FL_DAMAGE_USER1) != 0) {
    DrawAll();
  } else {
    DrawPending();
  }
  pending_.reset();
}

void BoardView::DrawAll() {
  PaintBoard(raster_, bitmaps_, board_.squares());
  fl_draw_image(raster_.data(), x(), y(), kBoardPixels, kBoardPixels, 3, raster_.width() * 3);
  trace_(firstDrawn_ ? "draw full" : "shown");
  firstDrawn_ = true;
}

// Each pending square is inverted on the screen, then given its background,
// then its piece: the squares flash once and the rest is not touched.
void BoardView::DrawPending() {
  std::array<SquarePlace, 64> places{};
  int count = 0;
  for (int row = 7; row >= 0; --row) {  // rank 1 first, file a first
    for (int column = 0; column < 8; ++column) {
      if (pending_.test(IndexOf({column, row}))) places[count++] = {column, row};
    }
  }
  std::string names;
  for (int i = 0; i < count; ++i) {
    InvertSquare(raster_, places[i]);
    Blit(places[i]);
  }
  for (int i = 0; i < count; ++i) {
    PaintSquareBackground(raster_, bitmaps_, places[i]);
    Blit(places[i]);
  }
  for (int i = 0; i < count; ++i) {
    PaintPiece(raster_, bitmaps_, board_.squares(), places[i]);
    Blit(places[i]);
    names += " " + SquareName(places[i]);
  }
  trace_("draw squares" + names);
}

void BoardView::Blit(SquarePlace place) {
  const int left = place.column * kSquarePixels;
  const int top = place.row * kSquarePixels;
  const std::uint8_t* start = raster_.data() + (top * raster_.width() + left) * 3;
  fl_draw_image(start, x() + left, y() + top, kSquarePixels, kSquarePixels, 3, raster_.width() * 3);
}

}  // namespace zenthor::viewer
