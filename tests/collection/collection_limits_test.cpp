/*
 * Checks LimitsFromSettings, which turns the optional texts of the two collection limit settings
 * into a CollectionLimits and appends a warning for each text it refuses. Unset or refused
 * settings keep their defaults of 4000 games and 5000 characters. Each setting is judged apart
 * from the other.
 */
#include "collection/collection_limits.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zenthor {
namespace {

TEST(CollectionLimitsTest, AcceptedValues) {
  const struct {
    std::optional<std::string> games;
    std::optional<std::string> text;
    std::int32_t maxGames;
    std::int32_t maxGameText;
  } cases[] = {
      {std::nullopt, std::nullopt, 4000, 5000},
      {"10000000", "1000000", 10000000, 1000000},
      {"0", "100000000", kMostGames, kMostGameText},  // 0: no limit
      {"2000000000", "1", kMostGames, 1},
      {"0004001", "05001", 4001, 5001},
      {"1", std::nullopt, 1, 5000},
  };
  for (const auto& c : cases) {
    std::vector<std::string> warnings;
    const CollectionLimits limits = LimitsFromSettings(c.games, c.text, warnings);
    EXPECT_EQ(limits.maxGames, c.maxGames) << c.games.value_or("unset");
    EXPECT_EQ(limits.maxGameText, c.maxGameText) << c.text.value_or("unset");
    // gtest streams the message only on failure, so front() is reached only when warnings is not
    // empty.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
  }
}

// A value that is not a whole number in range keeps the default, with one
// warning naming the accepted values; the other setting still counts.
TEST(CollectionLimitsTest, RefusedValuesKeepTheDefaultWithOneWarning) {
  // Signs, decimals, exponents, blanks, separators and values past 2000000000 are all refused,
  // while the text limit of 9000 still applies beside the refused game limit.
  for (const char* bad : {"lots", "-1", "+5", "12.5", "1e6", " 100", "100 ", "10,000", "2000000001",
                          "99999999999999999999999"}) {
    std::vector<std::string> warnings;
    const CollectionLimits games = LimitsFromSettings(std::string(bad), std::string("9000"), warnings);
    EXPECT_EQ(games.maxGames, MaxGames) << bad;
    EXPECT_EQ(games.maxGameText, 9000) << bad;
    ASSERT_EQ(warnings.size(), 1u) << bad;
    EXPECT_EQ(warnings[0], "zenthor: ZENTHOR_MAX_GAMES=" + std::string(bad) +
                               " is not a number in range and is ignored; the accepted values are 0 (no limit) and "
                               "the whole numbers from 1 to 2000000000; the limit stays 4000");
  }
  // Unlike the game limit, 0 is refused here, and 100000001 is one past the top.
  for (const char* bad : {"0", "100000001", "-5000", "5k"}) {
    std::vector<std::string> warnings;
    const CollectionLimits text = LimitsFromSettings(std::string("70000"), std::string(bad), warnings);
    EXPECT_EQ(text.maxGames, 70000) << bad;
    EXPECT_EQ(text.maxGameText, MaxGameText) << bad;
    ASSERT_EQ(warnings.size(), 1u) << bad;
    EXPECT_EQ(warnings[0], "zenthor: ZENTHOR_MAX_GAME_TEXT=" + std::string(bad) +
                               " is not a number in range and is ignored; the accepted values are the whole "
                               "numbers from 1 to 100000000; the limit stays 5000");
  }
  // With both settings refused, each gives its own warning.
  std::vector<std::string> warnings;
  LimitsFromSettings(std::string("x"), std::string("y"), warnings);
  EXPECT_EQ(warnings.size(), 2u);
}

}  // namespace
}  // namespace zenthor
