/*
 * Tests the pure rules behind the viewer's five buttons. They cover which navigation buttons are
 * enabled for a board index out of the last index, where the focus goes when its button becomes
 * disabled, and where Tab moves it. Screen order is "<<", "<", OK, ">", ">>".
 */
#include "viewer/button_rules.h"

#include <gtest/gtest.h>

namespace zenthor::viewer {
namespace {

using enum ViewerButton;

TEST(ButtonStatesFor, NavigationFollowsThePlaceInTheList) {
  // back stands for both "<<" and "<", forward for both ">" and ">>": each pair is enabled
  // together.
  struct Case {
    int index, last;
    bool back, forward;
  };
  for (const Case& c : {Case{0, 0, false, false}, Case{0, 5, false, true}, Case{3, 5, true, true},
                        Case{5, 5, true, false}}) {
    const ButtonStates states = ButtonStatesFor(c.index, c.last);
    EXPECT_EQ(states.first, c.back) << c.index << " of " << c.last;
    EXPECT_EQ(states.back, c.back) << c.index << " of " << c.last;
    EXPECT_EQ(states.forward, c.forward) << c.index << " of " << c.last;
    EXPECT_EQ(states.last, c.forward) << c.index << " of " << c.last;
    // OK stays enabled in every case, so it can always take the focus.
    EXPECT_TRUE(IsEnabled(kOk, states));
  }
}

TEST(FocusAfterUpdate, DisabledFocusedButtonHandsFocusToOk) {
  // On the last of six boards ">" and ">>" are disabled, so a focus on them moves to OK; an
  // enabled focused button keeps it.
  const ButtonStates atEnd = ButtonStatesFor(5, 5);
  EXPECT_EQ(FocusAfterUpdate(kLast, atEnd), kOk);
  EXPECT_EQ(FocusAfterUpdate(kForward, atEnd), kOk);
  EXPECT_EQ(FocusAfterUpdate(kBack, atEnd), kBack);
  EXPECT_EQ(FocusAfterUpdate(kOk, atEnd), kOk);
  const ButtonStates atStart = ButtonStatesFor(0, 5);
  EXPECT_EQ(FocusAfterUpdate(kFirst, atStart), kOk);
  EXPECT_EQ(FocusAfterUpdate(kForward, atStart), kForward);
}

TEST(FocusAfterTab, GoesRoundInScreenOrderWhenAllAreEnabled) {
  const ButtonStates all = ButtonStatesFor(2, 5);
  EXPECT_EQ(FocusAfterTab(kFirst, all), kBack);
  EXPECT_EQ(FocusAfterTab(kBack, all), kOk);
  EXPECT_EQ(FocusAfterTab(kOk, all), kForward);
  EXPECT_EQ(FocusAfterTab(kForward, all), kLast);
  // Tab wraps from the last button to the first.
  EXPECT_EQ(FocusAfterTab(kLast, all), kFirst);
  // With no button focused, Tab starts at "<<".
  EXPECT_EQ(FocusAfterTab(kNone, all), kFirst);
}

// Disabled buttons are skipped in screen order, wrapping round, until an enabled one is found.
TEST(FocusAfterTab, FallsBackWhenTheNextButtonIsDisabled) {
  // On the last board ">" is disabled: from "OK" the focus goes to "<<".
  EXPECT_EQ(FocusAfterTab(kOk, ButtonStatesFor(5, 5)), kFirst);
  // On the first board "<<" is disabled: from ">>" the focus goes to "OK".
  EXPECT_EQ(FocusAfterTab(kLast, ButtonStatesFor(0, 5)), kOk);
  // With one board every navigation button is disabled: the focus stays.
  EXPECT_EQ(FocusAfterTab(kOk, ButtonStatesFor(0, 0)), kOk);
}

}  // namespace
}  // namespace zenthor::viewer
