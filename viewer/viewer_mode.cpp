#include "viewer/viewer_mode.h"

#include <string_view>

namespace zenthor::viewer {

ViewerMode ChooseViewerMode(const char* requested, const std::function<bool()>& displayOpens) {
  const std::string_view asked = requested != nullptr ? requested : "";
  if (asked == "none") return ViewerMode::kNone;
  if (asked == "text") return ViewerMode::kText;
  return displayOpens() ? ViewerMode::kWindow : ViewerMode::kText;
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
