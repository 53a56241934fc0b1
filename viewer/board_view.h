// The board part of the viewer window, a toolkit widget at (3, 3) of the
// client area.
#pragma once

#include <FL/Fl_Widget.H>

#include <array>
#include <bitset>

#include "viewer/bitmap_resources.h"
#include "viewer/change_list.h"
#include "viewer/raster.h"
#include "viewer/tracer.h"
#include "viewer/viewer_board.h"

namespace zenthor::viewer {

// The board part of the window. Keeps the board's picture in a raster and
// draws from it: the whole board on an expose or a jump, only the pending
// squares after a step (each flashed inverted once, then repainted).
class BoardView : public Fl_Widget {
 public:
  BoardView(const ViewerBoard& board, const ViewerBitmaps& bitmaps, const Tracer& trace);

  // Asks for the listed squares to be flashed and repainted at the next draw.
  void RedrawChanged(const ChangeList& changes);
  // Asks for the whole board to be painted at the next draw.
  void RedrawAll();

  void draw() override;

 private:
  void DrawAll();
  void DrawPending();
  void Blit(SquarePlace place);

  const ViewerBoard& board_;
  const ViewerBitmaps& bitmaps_;
  const Tracer& trace_;
  Raster raster_;
  std::bitset<64> pending_;
  bool firstDrawn_ = false;
};

}  // namespace zenthor::viewer
