// Which of the viewer's buttons are enabled, and where the keyboard focus
// goes when buttons are disabled or Tab is pressed.
#pragma once

namespace zenthor::viewer {

// The five buttons in their order on the screen, left to right.
enum class ViewerButton { kFirst, kBack, kOk, kForward, kLast, kNone };

// Display label of a button: "<<", "<", "OK", ">", ">>" ("" for kNone).
const char* ButtonLabel(ViewerButton button);

struct ButtonStates {
  bool first = false;    // "<<"
  bool back = false;     // "<"
  bool forward = false;  // ">"
  bool last = false;     // ">>"
};

// "<" and "<<" while there is a board before the current one; ">" and ">>"
// while there is one after it. "OK" is always enabled.
ButtonStates ButtonStatesFor(int currentIndex, int lastIndex);

bool IsEnabled(ViewerButton button, const ButtonStates& states);

// The focus after the buttons' states changed: a focused button that is now
// disabled hands the focus to "OK".
ViewerButton FocusAfterUpdate(ViewerButton focused, const ButtonStates& states);

// The focus after Tab: "<<" to "<" to "OK" to ">" to ">>" and round to "<<"
// (from anywhere else, too). Disabled buttons are not skipped: when the next
// one cannot take the focus, ">>" falls back to "OK" and "OK" to "<<"; from
// the others, or when the fallback cannot take it either, the focus stays.
ViewerButton FocusAfterTab(ViewerButton focused, const ButtonStates& states);

}  // namespace zenthor::viewer
