// How much a loaded collection may hold: how many games, and how many
// characters of text one game may have. Both are settings of the user's
// environment, read once when the program starts:
//
//   ZENTHOR_MAX_GAMES      games a collection holds at most (default MaxGames;
//                          0 for no limit)
//   ZENTHOR_MAX_GAME_TEXT  characters of one game's text at most (default
//                          MaxGameText)
//
// Unset or empty, the defaults hold. A value that is not a whole number in
// range keeps the default and is worth one warning naming the accepted values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "collection/game_index.h"

namespace zenthor {

inline constexpr const char* kMaxGamesVariable = "ZENTHOR_MAX_GAMES";
inline constexpr const char* kMaxGameTextVariable = "ZENTHOR_MAX_GAME_TEXT";

// The largest game limit that can be set; "no limit" (0) stands for it. Game
// numbers are 32-bit, and one more than the last must still be a number.
inline constexpr std::int32_t kMostGames = 2'000'000'000;
// The largest game text limit that can be set.
inline constexpr std::int32_t kMostGameText = 100'000'000;

struct CollectionLimits {
  std::int32_t maxGames = MaxGames;        // games loaded at most, 1 to kMostGames
  std::int32_t maxGameText = MaxGameText;  // characters of one game's text at most, 1 to kMostGameText
};

// The limits from the values of the two variables (nothing when unset). A
// value that is not accepted leaves its limit at the default and adds its
// warning to warnings.
CollectionLimits LimitsFromSettings(const std::optional<std::string>& maxGames,
                                    const std::optional<std::string>& maxGameText,
                                    std::vector<std::string>& warnings);

// The limits of the program's environment; the warnings go to standard error.
CollectionLimits LimitsFromEnvironment();

// The notes on standard error that go with the console's reports of a
// collection cut at the game limit and of a game dropped for its length: they
// name the setting that lifts the limit.
std::string GameLimitNote(const CollectionLimits& limits);
std::string GameTextLimitNote(const CollectionLimits& limits);

}  // namespace zenthor
