// Small text steps of the CM4000 import that work on texts of any length
// (the first panel and the tag section may be longer than a short string).
#pragma once

#include <string>
#include <string_view>

namespace zenthor::cm4000 {

// Replaces the first oldText in s by newText; false when there is none.
inline bool ReplaceFirstIn(std::string& s, std::string_view oldText, std::string_view newText) {
  const std::size_t at = s.find(oldText);
  if (oldText.empty() || at == std::string::npos) return false;
  s.replace(at, oldText.size(), newText);
  return true;
}

// Every ch in s becomes to.
inline void ReplaceAllChars(std::string& s, char ch, char to) {
  for (char& c : s) {
    if (c == ch) c = to;
  }
}

}  // namespace zenthor::cm4000
