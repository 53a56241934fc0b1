/*
 * Tests SelectionSet, which holds a level for each game number from first to last. Zero means
 * unmarked, MarkGame gives 255, SetGameLevel gives any level, and HighestLevel reports the largest
 * level held. GetGameLevel fills its out argument and returns whether the game is marked.
 */
#include "collection/selection_set.h"

#include <gtest/gtest.h>

namespace zenthor {
namespace {

// A last of 0 makes an empty set from 1, so the inner loop checks nothing, but HighestLevel must
// still be 0.
TEST(SelectionSetTest, NewSetHasNothingMarked) {
  for (const std::int32_t last : {0, 1, 12, 4000}) {
    const SelectionSet set(1, last);
    EXPECT_EQ(set.HighestLevel(), 0) << last;
    for (std::int32_t n = 1; n <= last; ++n) ASSERT_FALSE(set.IsGameMarked(n)) << n;
  }
}

TEST(SelectionSetTest, FoundGamesAreMarkedWith255) {
  SelectionSet set(1, 12);
  set.MarkGame(3);
  set.MarkGame(7);
  set.MarkGame(12);
  for (std::int32_t n = 1; n <= 12; ++n) EXPECT_EQ(set.IsGameMarked(n), n == 3 || n == 7 || n == 12) << n;
  EXPECT_EQ(set.HighestLevel(), 255);
  std::uint16_t level = 0;
  EXPECT_TRUE(set.GetGameLevel(7, level));
  EXPECT_EQ(level, 255);
}

TEST(SelectionSetTest, LevelsAndUnselecting) {
  SelectionSet set(1, 12);
  set.SetGameLevel(4, 2);
  set.SetGameLevel(9, 5);
  EXPECT_EQ(set.HighestLevel(), 5);
  std::uint16_t level = 0;
  EXPECT_TRUE(set.GetGameLevel(4, level));
  EXPECT_EQ(level, 2);
  // An unmarked game returns false and writes 0, replacing the 2 left by the call before.
  EXPECT_FALSE(set.GetGameLevel(5, level));
  EXPECT_EQ(level, 0);
  // Level 0 unmarks game 9, and the highest level drops back to game 4's 2.
  set.SetGameLevel(9, 0);
  EXPECT_FALSE(set.IsGameMarked(9));
  EXPECT_EQ(set.HighestLevel(), 2);
}

TEST(SelectionSetTest, MarksAreKeptPerNumberFromFirst) {
  SelectionSet set(10, 20);
  EXPECT_EQ(set.first(), 10);
  EXPECT_EQ(set.last(), 20);
  set.SetGameLevel(10, 1);
  set.SetGameLevel(20, 3);
  std::uint16_t level = 0;
  EXPECT_TRUE(set.GetGameLevel(10, level));
  EXPECT_EQ(level, 1);
  EXPECT_TRUE(set.GetGameLevel(20, level));
  EXPECT_EQ(level, 3);
  // Numbers outside the set have no mark and setting them changes nothing.
  set.MarkGame(9);
  set.MarkGame(21);
  EXPECT_FALSE(set.IsGameMarked(9));
  EXPECT_FALSE(set.IsGameMarked(21));
  // Still 3, not 255, so neither out-of-range MarkGame gave a level.
  EXPECT_EQ(set.HighestLevel(), 3);
}

}  // namespace
}  // namespace zenthor
