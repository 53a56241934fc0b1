/*
 * Turns the requested mode string into a mode: "none" and "text" are taken as asked, and anything
 * else, including "window", null or empty, gets the window only when displayOpens reports a
 * display, else text.
 */
#include "viewer/viewer_mode.h"

#include <string_view>

namespace zenthor::viewer {

ViewerMode ChooseViewerMode(const char* requested, const std::function<bool()>& displayOpens) {
  const std::string_view asked = requested != nullptr ? requested : "";
  if (asked == "none") return ViewerMode::kNone;
  if (asked == "text") return ViewerMode::kText;
  // displayOpens is called only here, so "none" and "text" never probe the display.
  return displayOpens() ? ViewerMode::kWindow : ViewerMode::kText;
}

std::string UnknownViewerModeWarning(const char* requested) {
  const std::string_view asked = requested != nullptr ? requested : "";
  if (asked.empty() || asked == "window" || asked == "text" || asked == "none") return {};
  return "zenthor: ZENTHOR_VIEWER=" + std::string(asked) +
         " is not known and is ignored; the accepted values are window, text and none";
}

const char* ViewerModeName(ViewerMode mode) {
  switch (mode) {
    case ViewerMode::kWindow: return "window";
    case ViewerMode::kText: return "text";
    case ViewerMode::kNone: break;
  }
  return "none";
}

}  // namespace zenthor::viewer
