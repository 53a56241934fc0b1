// The viewer's window part, a module of its own (libmorvane_window.so) that
// libmorvane.so loads only when a board is to be shown in a window, so that a
// program using the library does not load the window toolkit and the X
// libraries at its start. The module lies beside libmorvane.so and exports
// one function that hands out its entry points.
#pragma once

#include "viewer/tracer.h"
#include "viewer/viewer_board.h"

namespace zenthor::viewer {

inline constexpr const char* kWindowModuleFile = "libmorvane_window.so";
inline constexpr const char* kWindowModuleEntry = "MorvaneWindowModule";

// The module's entry points. Both sides are built from the same sources in
// the same build, so the board and tracer cross as they are.
struct WindowModule {
  // True when the X display can be opened (the connection is kept).
  bool (*displayOpens)();
  // Shows the board in the window until it is closed, at the window position
  // kept in the settings file, and keeps the position the user left it at.
  void (*showBoard)(ViewerBoard& board, const Tracer& trace);
};

// The type of the exported function kWindowModuleEntry.
using WindowModuleEntry = const WindowModule* (*)();

}  // namespace zenthor::viewer
