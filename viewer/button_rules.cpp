/*
 * Pure rules for the five buttons: their enabled states from the current and last index, and where
 * focus moves after a state change or a Tab; nothing is kept between calls.
 */
#include "viewer/button_rules.h"

namespace zenthor::viewer {

const char* ButtonLabel(ViewerButton button) {
  switch (button) {
    case ViewerButton::kFirst: return "<<";
    case ViewerButton::kBack: return "<";
    case ViewerButton::kOk: return "OK";
    case ViewerButton::kForward: return ">";
    case ViewerButton::kLast: return ">>";
    case ViewerButton::kNone: break;
  }
  return "";
}

// Example: index 0 of last 3 gives first and back false, forward and last true; when lastIndex is
// 0 all four are false.
ButtonStates ButtonStatesFor(int currentIndex, int lastIndex) {
  const bool before = currentIndex > 0;
  const bool after = currentIndex < lastIndex;
  return {before, before, after, after};
}

bool IsEnabled(ViewerButton button, const ButtonStates& states) {
  switch (button) {
    case ViewerButton::kFirst: return states.first;
    case ViewerButton::kBack: return states.back;
    case ViewerButton::kOk: return true;
    case ViewerButton::kForward: return states.forward;
    case ViewerButton::kLast: return states.last;
    case ViewerButton::kNone: break;
  }
  // kNone is never enabled, so a kNone fallback in FocusAfterTab always leaves the focus where it
  // was.
  return false;
}

ViewerButton FocusAfterUpdate(ViewerButton focused, const ButtonStates& states) {
  if (focused == ViewerButton::kNone || IsEnabled(focused, states)) return focused;
  return ViewerButton::kOk;
}

namespace {

// Both kLast and kNone reach kFirst through the default.
ViewerButton TabTarget(ViewerButton from) {
  switch (from) {
    case ViewerButton::kFirst: return ViewerButton::kBack;
    case ViewerButton::kBack: return ViewerButton::kOk;
    case ViewerButton::kOk: return ViewerButton::kForward;
    case ViewerButton::kForward: return ViewerButton::kLast;
    default: return ViewerButton::kFirst;
  }
}

// Only kLast and kOk have a fallback; the kNone returned for the others is never enabled.
ViewerButton TabFallback(ViewerButton from) {
  switch (from) {
    case ViewerButton::kLast: return ViewerButton::kOk;
    case ViewerButton::kOk: return ViewerButton::kFirst;
    default: return ViewerButton::kNone;
  }
}

}  // namespace

// Example: focus on "OK" at the last board makes ">" the disabled target, so the focus goes to the
// fallback "<<" when the index is above 0 and stays on "OK" otherwise.
ViewerButton FocusAfterTab(ViewerButton focused, const ButtonStates& states) {
  const ViewerButton target = TabTarget(focused);
  if (IsEnabled(target, states)) return target;
  const ViewerButton fallback = TabFallback(focused);
  if (IsEnabled(fallback, states)) return fallback;
  return focused;
}

}  // namespace zenthor::viewer
