// The position the viewer shows: which board of the caller's list is current,
// its decoded squares, and what a step or jump changed on the screen.
#pragma once

#include "viewer/change_list.h"
#include "viewer/decoded_board.h"

namespace zenthor::viewer {

// What the screen needs after a move through the list.
enum class Redraw {
  kChangedSquares,  // flash and redraw the squares in changes()
  kFull,            // redraw the whole board
};

class ViewerBoard {
 public:
  // Opens on the last board of the list. The list must have a valid last
  // index and stay unchanged while the board is in use; it is read again at
  // every move through it.
  explicit ViewerBoard(const void* list);

  int currentIndex() const { return currentIndex_; }
  int lastIndex() const { return lastIndex_; }
  const DecodedBoard& squares() const { return current_; }
  const ChangeList& changes() const { return changes_; }
  // Board index (0 to lastIndex()) of the list, decoded.
  DecodedBoard BoardAt(int index) const { return DecodeListBoard(list_, index); }

  // One board on (back); at the end of the list the position stays and
  // nothing changes.
  Redraw StepForward();
  Redraw StepBack();
  // To the first (last) board; the whole board is redrawn.
  Redraw GoFirst();
  Redraw GoLast();

 private:
  Redraw StepTo(int index);
  Redraw JumpTo(int index);

  const void* list_;
  int lastIndex_;
  int currentIndex_;
  DecodedBoard current_{};
  DecodedBoard previous_{};
  ChangeList changes_{};
};

}  // namespace zenthor::viewer
