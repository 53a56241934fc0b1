#include "viewer/move_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/viewer/sample_game.h"

namespace zenthor::viewer {
namespace {

// The label of the last move of a list played from the starting position.
std::string LastLabel(const std::vector<const char*>& moves) {
  testing::BoardListBuilder game;
  for (const char* move : moves) game.Move(move);
  const int last = game.list().lastIndex;
  return MoveLabel(DecodeListBoard(&game.list(), last - 1), DecodeListBoard(&game.list(), last), last);
}

TEST(MoveLabel, NamesEveryMoveOfTheSampleGame) {
  const BoardList list = testing::SampleGame();
  const std::vector<std::string> want = {"1.e4", "1...Nf6", "2.e5",  "2...d5", "3.exd6", "3...exd6",
                                         "4.Nf3", "4...Be7", "5.Bc4", "5...O-O", "6.O-O"};
  for (int i = 1; i <= list.lastIndex; ++i) {
    EXPECT_EQ(MoveLabel(DecodeListBoard(&list, i - 1), DecodeListBoard(&list, i), i), want[i - 1]) << "board " << i;
  }
}

TEST(MoveLabel, WritesCapturesPromotionsChecksMatesAndTheOriginWhereNeeded) {
  struct Case {
    std::vector<const char*> moves;
    const char* label;
  };
  const std::vector<Case> cases = {
      {{"f2f3", "e7e5", "g2g4", "d8h4"}, "2...Qh4#"},
      {{"e2e4", "f7f6", "d1h5"}, "2.Qh5+"},
      {{"e2e4", "e7e5", "f1c4", "b8c6", "d1h5", "g8f6", "h5f7"}, "4.Qxf7#"},
      {{"a2a4", "b7b5", "a4b5", "a7a6", "b5a6", "c8b7", "a6b7", "b8c6", "b7a8q"}, "5.bxa8=Q"},
      {{"d2d4", "a7a6", "g1f3", "a6a5", "b1d2"}, "3.Nbd2"},
      // The knights on g1 and g5 share the file: the rank tells them apart.
      {{"b1c3", "a7a6", "c3e4", "a6a5", "e4g5", "a5a4", "g1f3"}, "4.N1f3"},
      {{"d2d4", "a7a6", "b1c3", "a6a5", "c1f4", "a5a4", "d1d2", "b7b6", "e1c1"}, "5.O-O-O"},
      // The knight on c3 is pinned by the bishop on b4: only the other one
      // can go to e2, and the move needs no origin.
      {{"e2e3", "e7e5", "b1c3", "f8b4", "d2d3", "a7a6", "g1e2"}, "4.Ne2"},
  };
  for (const Case& c : cases) EXPECT_EQ(LastLabel(c.moves), c.label) << c.moves.back();
}

TEST(MoveLabel, IsEmptyWhenTheBoardsAreNotOneMoveOfTheSideToMoveApart) {
  const BoardList list = testing::SampleGame();
  EXPECT_EQ(MoveLabel(DecodeListBoard(&list, 0), DecodeListBoard(&list, 0), 1), "");
  EXPECT_EQ(MoveLabel(DecodeListBoard(&list, 0), DecodeListBoard(&list, 2), 1), "");
  // White's move read as Black's.
  EXPECT_EQ(MoveLabel(DecodeListBoard(&list, 0), DecodeListBoard(&list, 1), 2), "");
}

}  // namespace
}  // namespace zenthor::viewer
