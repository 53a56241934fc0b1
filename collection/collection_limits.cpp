/*
 * Turns the two environment settings into a CollectionLimits by checking each value digit by digit
 * against its range, and builds the warning and note texts the loader shows. LimitsFromSettings
 * does the parsing and only collects warnings, so it can be driven with any strings.
 * LimitsFromEnvironment feeds it the variables and prints what it collected. The two note
 * functions just format already-set limits.
 */
#include "collection/collection_limits.h"

#include "base/MiscUnit.h"
#include "platform/diagnostics.h"
#include "platform/environment.h"

namespace zenthor {

namespace {

// The value of text when it is a whole number (digits only) from least to
// most; nothing otherwise.
std::optional<std::int32_t> NumberInRange(const std::string& text, std::int32_t least, std::int32_t most) {
  if (!IsAllDigits(text)) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : text) {
    // The check runs after every digit, so the 64-bit value never overflows however long the text
    // is. With most 2'000'000'000, "2000000001" fails at its tenth digit, and "007" gives 7.
    value = value * 10 + (c - '0');
    if (value > most) return std::nullopt;
  }
  if (value < least) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::string Unaccepted(const char* variable, const std::string& value, const std::string& accepted,
                       std::int32_t kept) {
  return "zenthor: " + std::string(variable) + "=" + value +
         " is not a number in range and is ignored; the accepted values are " + accepted + "; the limit stays " +
         std::to_string(kept);
}

}  // namespace

CollectionLimits LimitsFromSettings(const std::optional<std::string>& maxGames,
                                    const std::optional<std::string>& maxGameText,
                                    std::vector<std::string>& warnings) {
  CollectionLimits limits;
  if (maxGames) {
    if (const std::optional<std::int32_t> games = NumberInRange(*maxGames, 0, kMostGames)) {
      // 0 means no limit and is stored as kMostGames, so maxGames stays within 1 to kMostGames.
      limits.maxGames = *games == 0 ? kMostGames : *games;
    } else {
      // limits.maxGames still holds the default here, so the warning names the limit that is kept.
      warnings.push_back(Unaccepted(kMaxGamesVariable, *maxGames,
                                    "0 (no limit) and the whole numbers from 1 to " + std::to_string(kMostGames),
                                    limits.maxGames));
    }
  }
  if (maxGameText) {
    // The least is 1, so a text limit of 0 is rejected rather than read as no limit.
    if (const std::optional<std::int32_t> text = NumberInRange(*maxGameText, 1, kMostGameText)) {
      limits.maxGameText = *text;
    } else {
      warnings.push_back(Unaccepted(kMaxGameTextVariable, *maxGameText,
                                    "the whole numbers from 1 to " + std::to_string(kMostGameText),
                                    limits.maxGameText));
    }
  }
  return limits;
}

CollectionLimits LimitsFromEnvironment() {
  std::vector<std::string> warnings;
  const CollectionLimits limits = LimitsFromSettings(platform::EnvironmentSetting(kMaxGamesVariable),
                                                     platform::EnvironmentSetting(kMaxGameTextVariable), warnings);
  // Warnings are printed only after both values are parsed, with the games warning first.
  for (const std::string& warning : warnings) platform::WriteDiagnosticLine(warning);
  return limits;
}

std::string GameLimitNote(const CollectionLimits& limits) {
  return "zenthor: only the first " + std::to_string(limits.maxGames) + " games were loaded; " + kMaxGamesVariable +
         " sets how many a collection may hold (0 for no limit)";
}

std::string GameTextLimitNote(const CollectionLimits& limits) {
  return "zenthor: a game of more than " + std::to_string(limits.maxGameText) + " characters was left out; " +
         kMaxGameTextVariable + " sets how long a game may be (up to " + std::to_string(kMostGameText) + ")";
}

}  // namespace zenthor
