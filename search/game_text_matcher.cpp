#include "search/game_text_matcher.h"

#include <algorithm>
#include <cstring>

namespace zenthor {

namespace {

bool Holds(std::string_view haystack, std::string_view needle) {
  if (needle.empty() || needle.size() > haystack.size()) return false;
  return ::memmem(haystack.data(), haystack.size(), needle.data(), needle.size()) != nullptr;
}

}  // namespace

std::string_view GameTextMatcher::Fold(std::string_view text) {
  if (folded_.size() < text.size()) folded_.resize(std::max(text.size(), folded_.size() * 2));
  char* out = folded_.data();
  // A plain loop over the bytes, which the compiler turns into vector code.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    out[i] = static_cast<char>(c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c);
  }
  return {out, text.size()};
}

bool GameTextMatcher::Contains(std::string_view text, std::string_view upperNeedle) {
  if (upperNeedle.empty()) return false;
  return Holds(Fold(text), upperNeedle);
}

bool GameTextMatcher::Satisfies(std::string_view text, FindExpression& expression) {
  const std::string_view folded = Fold(text);
  for (int k = 0; k < expression.count; ++k) {
    FindKeyword& keyword = expression.keywords[static_cast<std::size_t>(k)];
    keyword.found = Holds(folded, keyword.text);
  }
  return EvaluateFindExpression(expression);
}

}  // namespace zenthor
