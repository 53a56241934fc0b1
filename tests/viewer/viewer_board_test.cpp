#include "viewer/viewer_board.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/viewer/sample_game.h"

namespace zenthor::viewer {
namespace {

std::vector<SquarePlace> Places(const ChangeList& changes) {
  return {changes.places.begin(), changes.places.begin() + changes.count};
}

SquarePlace At(const char* square) { return {square[0] - 'a', 8 - (square[1] - '0')}; }

// Steps forward through the sample game from its start; each step lists the
// squares the move changed, rank 1 first.
TEST(ViewerBoard, StepForwardListsTheSquaresEachMoveChanged) {
  const BoardList list = testing::SampleGame();
  ViewerBoard board(&list);
  board.GoFirst();
  const std::vector<std::vector<SquarePlace>> expected = {
      {At("e2"), At("e4")},                        // 1.e4: the passed-over e3 stays empty
      {At("f6"), At("g8")},                        // 1...Nf6
      {At("e4"), At("e5")},                        // 2.e5
      {At("d5"), At("d7")},                        // 2...d5
      {At("d5"), At("e5"), At("d6")},              // 3.exd6 en passant: three squares
      {At("d6"), At("e7")},                        // 3...exd6
      {At("g1"), At("f3")},                        // 4.Nf3
      {At("e7"), At("f8")},                        // 4...Be7
      {At("f1"), At("c4")},                        // 5.Bc4
      {At("e8"), At("f8"), At("g8"), At("h8")},    // 5...O-O: four squares
      {At("e1"), At("f1"), At("g1"), At("h1")},    // 6.O-O
  };
  for (std::size_t move = 0; move < expected.size(); ++move) {
    EXPECT_EQ(board.StepForward(), Redraw::kChangedSquares);
    EXPECT_EQ(board.currentIndex(), static_cast<int>(move) + 1);
    EXPECT_EQ(Places(board.changes()), expected[move]) << "half-move " << move + 1;
  }
}

TEST(ViewerBoard, OpensOnTheLastBoardAndStopsAtBothEnds) {
  const BoardList list = testing::SampleGame();
  ViewerBoard board(&list);
  EXPECT_EQ(board.currentIndex(), 11);
  EXPECT_EQ(board.lastIndex(), 11);
  EXPECT_EQ(board.squares()[0][6], (DecodedSquare{'K', 'W'}));  // g1 after castling

  EXPECT_EQ(board.StepForward(), Redraw::kChangedSquares);
  EXPECT_EQ(board.currentIndex(), 11);
  EXPECT_EQ(board.changes().count, 0);

  EXPECT_EQ(board.StepBack(), Redraw::kChangedSquares);
  EXPECT_EQ(board.currentIndex(), 10);
  EXPECT_EQ(board.changes().count, 4);  // castling taken back

  EXPECT_EQ(board.GoFirst(), Redraw::kFull);
  EXPECT_EQ(board.currentIndex(), 0);
  EXPECT_EQ(board.StepBack(), Redraw::kChangedSquares);
  EXPECT_EQ(board.currentIndex(), 0);
  EXPECT_EQ(board.changes().count, 0);

  EXPECT_EQ(board.GoLast(), Redraw::kFull);
  EXPECT_EQ(board.currentIndex(), 11);
}

TEST(ViewerBoard, ListWithOneBoardStaysOnIt) {
  BoardList list = testing::SampleGame();
  list.lastIndex = 0;
  ViewerBoard board(&list);
  EXPECT_EQ(board.currentIndex(), 0);
  board.StepForward();
  board.GoLast();
  EXPECT_EQ(board.currentIndex(), 0);
}

// Neighbouring boards that are not one move apart: the change list keeps four
// squares and the step redraws the whole board instead.
TEST(ViewerBoard, StepOverMoreThanFourChangesRedrawsEverything) {
  BoardList list = testing::SampleGame();
  list.boards[1] = list.boards[11];
  list.lastIndex = 1;
  ViewerBoard board(&list);
  board.GoFirst();
  EXPECT_EQ(board.StepForward(), Redraw::kFull);
  EXPECT_TRUE(board.changes().overflowed);
  EXPECT_EQ(board.changes().count, kMaxChanges);
}

}  // namespace
}  // namespace zenthor::viewer
