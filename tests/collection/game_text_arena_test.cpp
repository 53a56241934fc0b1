#include "collection/game_text_arena.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "collection/game_index.h"

namespace zenthor {
namespace {

// Texts kept in the arena stay where they were written while later texts
// fill new blocks; a text written but not kept is written over by the next.
TEST(GameTextArenaTest, KeptTextsStayWhileBlocksAreAdded) {
  GameTextArena arena;
  constexpr std::size_t kRoom = 300000;  // a few texts to a block
  std::vector<const char*> places;
  std::vector<std::string> texts;
  for (int i = 0; i < 40; ++i) {
    char* dropped = arena.Room(kRoom);
    std::memset(dropped, 'x', kRoom);  // not kept: the next text goes to the same place
    char* room = arena.Room(kRoom);
    ASSERT_EQ(room, dropped);
    texts.push_back(std::string(static_cast<std::size_t>(1000 + 9000 * i), static_cast<char>('a' + i % 26)));
    std::memcpy(room, texts.back().c_str(), texts.back().size() + 1);
    arena.Keep(texts.back().size() + 1);
    places.push_back(room);
  }
  for (std::size_t i = 0; i < texts.size(); ++i) ASSERT_STREQ(places[i], texts[i].c_str()) << i;
  arena.Release();
}

// A planned first block holds everything that fits the plan.
TEST(GameTextArenaTest, PlannedBlockHoldsTheTextsInARow) {
  GameTextArena arena;
  arena.Plan(10 * 1000 + 100);
  const char* first = arena.Room(100);
  for (int i = 0; i < 10; ++i) {
    char* room = arena.Room(100);
    ASSERT_EQ(room, first + 1000 * i);
    arena.Keep(1000);
  }
}

TEST(GameTextTest, OwnedCopiesAndReferences) {
  GameText defaulted;
  EXPECT_STREQ(defaulted.CStr(), "");
  EXPECT_TRUE(defaulted.empty());

  std::string source = "1.e4 e5 1-0";
  const GameEntry built{source, 0, 7, GameResult::kWhiteWon};
  source[0] = 'X';  // the entry has a copy of its own
  const GameEntry copied = built;
  EXPECT_STREQ(copied.Text(), "1.e4 e5 1-0");
  EXPECT_EQ(copied.text, "1.e4 e5 1-0");

  const char stored[] = "1.d4 d5 0-1\0after";
  const GameText referring = GameText::Refer(stored, 11);
  EXPECT_EQ(referring.CStr(), stored);  // no copy
  EXPECT_EQ(referring.View(), "1.d4 d5 0-1");
  EXPECT_EQ(referring[2], 'd');
}

}  // namespace
}  // namespace zenthor
