// Game entries as the collection loader stores them: headers and move text
// joined by CR, blanks around periods removed, the result last.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "collection/game_index.h"

namespace zenthor::testing {

inline GameEntry MakeEntry(std::string_view moveText, std::string_view result = "1-0",
                           std::string_view headers = "[Event \"Test\"]\r[Result \"*\"]") {
  std::string text(headers);
  if (!text.empty()) text += '\r';
  GameEntry entry;
  entry.moveStart = static_cast<std::uint32_t>(text.size());
  text += moveText;
  entry.moveLength = static_cast<std::int32_t>(moveText.size());
  text += ' ';
  text += result;
  entry.text = std::move(text);
  entry.result = GameResult::kWhiteWon;
  return entry;
}

}  // namespace zenthor::testing
