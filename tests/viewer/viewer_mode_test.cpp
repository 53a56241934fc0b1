/*
 * Checks how the viewer mode is chosen from the requested value and a display probe, and the
 * warning for a value that is not accepted. The probe is a callback, so the test can see whether
 * it runs at all. Only "none" and "text" decide without it, and every other request that reaches
 * the probe falls back to text when no display is found.
 */
#include "viewer/viewer_mode.h"

#include <gtest/gtest.h>

namespace zenthor::viewer {
namespace {

TEST(ChooseViewerMode, FollowsTheRequestAndTheDisplay) {
  struct Case {
    const char* requested;
    bool display;
    ViewerMode mode;
    bool probes;  // whether the display is tried at all
  };
  // "Window" in capitals, an empty value and no value all behave like "window", probing and
  // falling back to text.
  const Case cases[] = {
      {"none", true, ViewerMode::kNone, false},     {"text", true, ViewerMode::kText, false},
      {"window", true, ViewerMode::kWindow, true},  {"window", false, ViewerMode::kText, true},
      {nullptr, true, ViewerMode::kWindow, true},   {nullptr, false, ViewerMode::kText, true},
      {"", false, ViewerMode::kText, true},         {"Window", true, ViewerMode::kWindow, true},
  };
  for (const Case& c : cases) {
    bool probed = false;
    // The lambda records that it was called and answers with the case's display value.
    const ViewerMode mode = ChooseViewerMode(c.requested, [&] {
      probed = true;
      return c.display;
    });
    const char* shown = c.requested != nullptr ? c.requested : "(unset)";
    EXPECT_EQ(mode, c.mode) << shown << " display " << c.display;
    EXPECT_EQ(probed, c.probes) << shown;
  }
}

TEST(UnknownViewerModeWarning, NamesTheAcceptedValuesForAnyOtherValue) {
  // Accepted values, the empty string and no value give no warning.
  for (const char* accepted : {"window", "text", "none", ""}) EXPECT_EQ(UnknownViewerModeWarning(accepted), "");
  EXPECT_EQ(UnknownViewerModeWarning(nullptr), "");
  // Accepted values are matched by case, so "NONE" and "Window" warn even though they are
  // recognised when choosing.
  for (const char* unknown : {"NONE", "Window", "gui"}) {
    EXPECT_EQ(UnknownViewerModeWarning(unknown),
              std::string("zenthor: ZENTHOR_VIEWER=") + unknown +
                  " is not known and is ignored; the accepted values are window, text and none");
  }
}

}  // namespace
}  // namespace zenthor::viewer
