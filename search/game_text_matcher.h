// The case-folded substring test of the find command: a game's text is folded
// to upper case into a buffer the matcher keeps, so testing a game takes no
// memory from the heap once the buffer has grown to the longest text.
#pragma once

#include <string>
#include <string_view>

#include "search/find_expression.h"

namespace zenthor {

class GameTextMatcher {
 public:
  // upperNeedle (already upper case) occurs in the text, ignoring case; an
  // empty needle occurs nowhere.
  bool Contains(std::string_view text, std::string_view upperNeedle);

  // Sets each keyword's found flag for the text and evaluates the expression.
  bool Satisfies(std::string_view text, FindExpression& expression);

 private:
  std::string_view Fold(std::string_view text);

  std::string folded_;
};

}  // namespace zenthor
