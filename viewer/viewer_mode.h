// How the board is shown, chosen by ZENTHOR_VIEWER: "window" (a window on
// the X display), "text" (the board printed in the terminal) or "none"
// (nothing, for scripts). Without the variable, or with another value, the
// window is used when a display can be opened and the terminal otherwise; a
// window asked for without a display falls back to the terminal too. Another
// value is worth a warning (UnknownViewerModeWarning).
#pragma once

#include <functional>
#include <string>

namespace zenthor::viewer {

enum class ViewerMode { kWindow, kText, kNone };

ViewerMode ChooseViewerMode(const char* requested, const std::function<bool()>& displayOpens);

const char* ViewerModeName(ViewerMode mode);

// The warning for a requested value that is none of the accepted ones, naming
// them; empty for an accepted value, an empty one, or none.
std::string UnknownViewerModeWarning(const char* requested);

}  // namespace zenthor::viewer
