// How the board is shown, chosen by ZENTHOR_VIEWER: "window" (a window on
// the X display), "text" (the board printed in the terminal) or "none"
// (nothing, for scripts). Without the variable, or with another value, the
// window is used when a display can be opened and the terminal otherwise; a
// window asked for without a display falls back to the terminal too.
#pragma once

#include <functional>

namespace zenthor::viewer {

enum class ViewerMode { kWindow, kText, kNone };

ViewerMode ChooseViewerMode(const char* requested, const std::function<bool()>& displayOpens);

const char* ViewerModeName(ViewerMode mode);

}  // namespace zenthor::viewer
