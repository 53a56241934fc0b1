// Finding and loading the viewer's window module (see window_module.h).
#pragma once

#include "viewer/tracer.h"
#include "viewer/window_module.h"

namespace zenthor::viewer {

// The window module from the folder this library was loaded from, loaded on
// the first call (later calls find it loaded; it stays for the run, since the
// window toolkit keeps state of its own). Null, with the reason traced, when
// it cannot be found or loaded: the board is then shown in the terminal.
const WindowModule* LoadWindowModule(const Tracer& trace);

}  // namespace zenthor::viewer
