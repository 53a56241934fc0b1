/*
 * Tests the line editor's history helpers: choosing the history file from a state folder and a
 * home folder, and reading and writing the history text. Reading is checked against its own
 * written form, and against input longer than kMaxHistoryEntries lines, where only the newest
 * lines are kept.
 */
#include "platform/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenthor::platform {
namespace {

TEST(HistoryFilePath, StateHomeWhenAbsoluteElseUnderHome) {
  EXPECT_EQ(HistoryFilePathFrom("/x/state", "/home/me"), "/x/state/zenthor/history");
  // A relative or empty state folder is not used.
  EXPECT_EQ(HistoryFilePathFrom("state", "/home/me"), "/home/me/.local/state/zenthor/history");
  EXPECT_EQ(HistoryFilePathFrom("", "/home/me"), "/home/me/.local/state/zenthor/history");
  EXPECT_EQ(HistoryFilePathFrom(nullptr, "/home/me"), "/home/me/.local/state/zenthor/history");
  // With neither folder known there is no history file, given as an empty path.
  EXPECT_EQ(HistoryFilePathFrom(nullptr, nullptr), "");
}

TEST(History, ReadsLinesOfEitherEndSkippingBlankOnesAndWritesCrLf) {
  EXPECT_EQ(ParseHistory("12\r\nl\n\n  \r\nf [Event \"x\"]\r\nq"),
            (std::vector<std::string>{"12", "l", "f [Event \"x\"]", "q"}));
  EXPECT_EQ(FormatHistory({"12", "l"}), "12\r\nl\r\n");
  EXPECT_EQ(ParseHistory(FormatHistory({"a b", "~/games/club.pgn"})),
            (std::vector<std::string>{"a b", "~/games/club.pgn"}));
}

TEST(History, KeepsOnlyTheLastEntries) {
  std::string text;
  // The lines are the numbers 0 to kMaxHistoryEntries + 9, so dropping the ten oldest leaves 10
  // first and kMaxHistoryEntries + 9 last.
  for (std::size_t i = 0; i < kMaxHistoryEntries + 10; ++i) text += std::to_string(i) + "\n";
  const std::vector<std::string> entries = ParseHistory(text);
  ASSERT_EQ(entries.size(), kMaxHistoryEntries);
  EXPECT_EQ(entries.front(), "10");
  EXPECT_EQ(entries.back(), std::to_string(kMaxHistoryEntries + 9));
}

}  // namespace
}  // namespace zenthor::platform
