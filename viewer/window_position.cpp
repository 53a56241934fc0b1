/*
 * Reads and writes the window position through the platform settings calls, with both directions
 * using the one section name below.
 */
#include "viewer/window_position.h"

#include "platform/settings.h"

namespace zenthor::viewer {

namespace {
constexpr const char* kSection = "Zenthor3";
}

WindowPosition ReadWindowPosition(const std::string& settingsFile) {
  // A default-built position supplies each key's own fallback, so a missing top still leaves a
  // kept left.
  const WindowPosition defaults;
  return {platform::ReadSettingInt(settingsFile, kSection, "left", defaults.left),
          platform::ReadSettingInt(settingsFile, kSection, "top", defaults.top)};
}

bool SaveWindowPosition(const std::string& settingsFile, WindowPosition position) {
  const bool topWritten = platform::WriteSettingString(settingsFile, kSection, "top", std::to_string(position.top));
  const bool leftWritten =
      platform::WriteSettingString(settingsFile, kSection, "left", std::to_string(position.left));
  // Both writes ran before this test, so a failed top write does not stop left from being written.
  return topWritten && leftWritten;
}

}  // namespace zenthor::viewer
