#include "search/find_games.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/console_capture.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;

TEST(FindGamesTest, AFindStringLongerThanTheBufferIsCut) {
  GameIndex games;
  games.Add(GameEntry{"Long " + std::string(kMaxFindString, 'a') + "b\r1.e4 1-0", 0, 0, GameResult::kWhiteWon});
  // On the command line and typed at the prompt: only the first 201
  // characters are looked for, so the game matches.
  const std::string tooLong = std::string(kMaxFindString, 'A') + std::string(40, 'x');
  for (const auto& [line, typed] : {std::pair<std::string, std::string>{"f " + tooLong, ""},
                                    std::pair<std::string, std::string>{"f", tooLong + "\n"}}) {
    ConsoleCapture console(typed);
    bool noteDue = false;
    FindGames(games, line, noteDue);
    EXPECT_NE(console.Output().find("\n   1 Long"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace zenthor
