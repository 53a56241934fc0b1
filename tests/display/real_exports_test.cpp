// A collection written the way real exports are: tag pairs that quote moves,
// unfinished games ended by "*" between finished ones, en passant written
// apart from its capture, comments across lines, clock comments, variations
// and glyphs, and a loose-text game left unfinished. Every game loads on its own and replays to its end in the
// display and in the replay services alike.
#include <gtest/gtest.h>

#include <string>

#include "collection/collection_loader.h"
#include "display/show_game.h"
#include "interpreter/replay_services.h"
#include "shell/cycle_storage.h"
#include "tests/rules/test_board.h"
#include "tests/support/console_capture.h"

namespace zenthor {
namespace {

TEST(RealExportsTest, EveryGameLoadsAndReplaysToItsEnd) {
  GameIndex games;
  std::string message;
  testing_support::ConsoleCapture console("");
  ASSERT_TRUE(IndexCollection(ZENTHOR_REAL_EXPORTS, message, games)) << message;
  EXPECT_EQ(console.Output(), "") << "no game is reported as faulty";

  const struct {
    GameResult result;
    int halfMoves;
    const char* firstMoves;  // the move text begins with these
  } expected[] = {
      {GameResult::kWhiteWon, 19, "1.d4 Nf6 2.Nf3 e6"},
      {GameResult::kUnknown, 10, "1.e4 {[%clk"},
      {GameResult::kDrawn, 19, "1.e4 e6 2.e5 d5 3.exd6 e.p.Bxd6"},
      {GameResult::kBlackWon, 12, "1.Nf3 d5 2.e3 d4 3.c4 dxc3 e.p.\r4.Nxc3"},
      {GameResult::kUnknown, 16, "1.c4 {[%clk"},
      {GameResult::kBlackWon, 26, "1.e4 d5 2.e5 f5 3.exf6 ep Nxf6"},
      {GameResult::kWhiteWon, 25, "1.d4 d5 2.c4"},
      {GameResult::kUnknown, 6, "1 e4 e5 2 Nf3"},
  };
  ASSERT_EQ(games.Count(), static_cast<int>(std::size(expected)));

  CycleStorage cycle;
  const ShowGameStorage storage{*cycle.game, *cycle.tokens, *cycle.boards, *cycle.shownMoves};
  for (int n = 1; n <= games.Count(); ++n) {
    const auto& want = expected[n - 1];
    const GameEntry& entry = games.Game(n);
    EXPECT_EQ(entry.result, want.result) << n;
    EXPECT_TRUE(entry.text.View().substr(entry.moveStart).starts_with(want.firstMoves)) << n << ": " << entry.Text();

    EXPECT_EQ(ReplayForShowing(entry, storage), "") << n;
    EXPECT_EQ(cycle.boards->lastIndex, want.halfMoves) << n;
    Board shown{};
    cycle.game->ExportBoard(shown, true);

    const HalfMoveCount count = CountHalfMoves(*cycle.game, entry);
    EXPECT_TRUE(count.ok) << n << ": " << count.message;
    EXPECT_EQ(count.count, want.halfMoves) << n;
    const ReplayPosition after = BoardAtHalfMove(*cycle.game, entry, want.halfMoves);
    EXPECT_TRUE(after.ok) << n << ": " << after.message;
    EXPECT_EQ(testing::PlacementOf(after.board), testing::PlacementOf(shown)) << n;
    const std::optional<std::string> text = TextUpToHalfMove(*cycle.game, entry, want.halfMoves);
    ASSERT_TRUE(text.has_value()) << n;
    EXPECT_EQ(text->find("e.p"), std::string::npos) << n << ": " << *text;
    EXPECT_EQ(TextUpToHalfMove(*cycle.game, entry, want.halfMoves + 1), std::nullopt) << n;
  }
}

}  // namespace
}  // namespace zenthor
