// Where the viewer window opens: the top-left corner of its client area on
// the screen, kept in the settings file under [Zenthor3] as top and left.
#pragma once

#include <string>

namespace zenthor::viewer {

struct WindowPosition {
  int left = 10;
  int top = 1;
  friend bool operator==(const WindowPosition&, const WindowPosition&) = default;
};

// The kept position, each value falling back to its default (left 10, top 1).
WindowPosition ReadWindowPosition(const std::string& settingsFile);

// Writes top, then left; false when the file could not be written.
bool SaveWindowPosition(const std::string& settingsFile, WindowPosition position);

}  // namespace zenthor::viewer
