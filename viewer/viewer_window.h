// The board window: the position on an 8 x 8 board of 32-pixel squares and
// five buttons below it ("<<", "<", "OK", ">", ">>") to step through the list
// and close; Left, Right, Home and End act as "<", ">", "<<" and ">>", Enter as
// "OK", and Escape closes as the window manager does. Runs its own event loop
// until the window is closed, so it is modal for the caller; standard input is
// watched meanwhile, and a line typed there closes the window as Enter does.
#pragma once

#include "viewer/bitmap_resources.h"
#include "viewer/tracer.h"
#include "viewer/viewer_board.h"
#include "viewer/window_position.h"

namespace zenthor::viewer {

inline constexpr const char* kViewerTitle = "Chess Display Board";
inline constexpr int kClientWidth = 263;
inline constexpr int kClientHeight = 296;

enum class CloseReason {
  kOk,     // "OK", Enter in the window, or a line typed on standard input
  kOther,  // Escape, the window manager's close, or the end of standard input
};

struct WindowOutcome {
  CloseReason reason = CloseReason::kOther;
  WindowPosition position;  // of the client area when the window closed
};

// True when the X display named by $DISPLAY can be opened; the connection is
// then kept for the window. Asked before the toolkit touches the display,
// since the toolkit ends the process when it cannot open one.
bool DisplayOpens();

// Shows the board with its client area's top-left corner at start.
WindowOutcome RunViewerWindow(ViewerBoard& board, const ViewerBitmaps& bitmaps, WindowPosition start,
                              const Tracer& trace);

}  // namespace zenthor::viewer
