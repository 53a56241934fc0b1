// The exported entry of libmorvane_window.so: the window part of the viewer.
#include "viewer/window_module.h"

#include <string>

#include "platform/settings.h"
#include "viewer/bitmap_resources.h"
#include "viewer/viewer_window.h"
#include "viewer/window_position.h"

namespace zenthor::viewer {

namespace {

void ShowBoard(ViewerBoard& board, const Tracer& trace) {
  const std::string settingsFile = platform::SettingsFilePath();
  const ViewerBitmaps bitmaps = LoadViewerBitmaps();
  const WindowOutcome outcome = RunViewerWindow(board, bitmaps, ReadWindowPosition(settingsFile), trace);
  // Only a close by the user's "OK" keeps the place the window was moved to.
  if (outcome.reason == CloseReason::kOk) SaveWindowPosition(settingsFile, outcome.position);
}

constexpr WindowModule kModule{DisplayOpens, ShowBoard};

}  // namespace

}  // namespace zenthor::viewer

extern "C" __attribute__((visibility("default"))) const zenthor::viewer::WindowModule* MorvaneWindowModule() {
  return &zenthor::viewer::kModule;
}
