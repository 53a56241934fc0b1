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
  const Case cases[] = {
      {"none", true, ViewerMode::kNone, false},     {"text", true, ViewerMode::kText, false},
      {"window", true, ViewerMode::kWindow, true},  {"window", false, ViewerMode::kText, true},
      {nullptr, true, ViewerMode::kWindow, true},   {nullptr, false, ViewerMode::kText, true},
      {"", false, ViewerMode::kText, true},         {"Window", true, ViewerMode::kWindow, true},
  };
  for (const Case& c : cases) {
    bool probed = false;
    const ViewerMode mode = ChooseViewerMode(c.requested, [&] {
      probed = true;
      return c.display;
    });
    const char* shown = c.requested != nullptr ? c.requested : "(unset)";
    EXPECT_EQ(mode, c.mode) << shown << " display " << c.display;
    EXPECT_EQ(probed, c.probes) << shown;
  }
}

}  // namespace
}  // namespace zenthor::viewer
