#include "viewer/viewer_board.h"

namespace zenthor::viewer {

ViewerBoard::ViewerBoard(const void* list)
    : list_(list), lastIndex_(ReadLastIndex(list)), currentIndex_(lastIndex_) {
  current_ = DecodeListBoard(list_, currentIndex_);
  previous_ = current_;
}

Redraw ViewerBoard::StepForward() { return StepTo(currentIndex_ < lastIndex_ ? currentIndex_ + 1 : currentIndex_); }

Redraw ViewerBoard::StepBack() { return StepTo(currentIndex_ > 0 ? currentIndex_ - 1 : currentIndex_); }

Redraw ViewerBoard::GoFirst() { return JumpTo(0); }

Redraw ViewerBoard::GoLast() { return JumpTo(lastIndex_); }

Redraw ViewerBoard::StepTo(int index) {
  previous_ = current_;
  currentIndex_ = index;
  current_ = DecodeListBoard(list_, currentIndex_);
  changes_ = ListChanges(previous_, current_);
  // A list whose neighbouring boards differ in more than four squares is not
  // one move apart; show it whole rather than lose squares.
  return changes_.overflowed ? Redraw::kFull : Redraw::kChangedSquares;
}

Redraw ViewerBoard::JumpTo(int index) {
  currentIndex_ = index;
  current_ = DecodeListBoard(list_, currentIndex_);
  changes_ = {};
  return Redraw::kFull;
}

}  // namespace zenthor::viewer
