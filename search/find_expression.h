// Find expressions: bracketed keywords joined by AND ("&", or groups standing
// next to each other) and OR (","), grouped by further brackets, for example
//   <BLACK "DUZEZOVU> <<WHITE "ZOVORO>,<WHITE "SHORT>>
// Parsing replaces every keyword by a two-digit placeholder ("01", "02", ...)
// and keeps the keywords in a table; evaluating turns each placeholder into
// "T" or "F" by the keyword's found flag and reduces the text, deepest bracket
// level first, AND before OR within a level, to one letter.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace zenthor {

inline constexpr int kMaxFindKeywords = 16;
inline constexpr std::size_t kMaxKeywordText = 63;

struct FindKeyword {
  std::int16_t depth = 0;    // brackets open around the keyword, its own included
  char placeholder[3] = {};  // the keyword's number in two digits, "01" to "16"
  bool found = false;        // the keyword occurs in the game under test
  std::string text;          // the keyword, upper case, cut to 63 characters
};

struct FindExpression {
  std::array<FindKeyword, kMaxFindKeywords> keywords;
  int count = 0;           // keywords in use
  std::string expression;  // the parsed text, e.g. "<01>&<<02>,<03>>"
};

// Parses an upper-cased line into parsed. False when the line breaks the
// grammar, leaves brackets open, holds more than 16 keywords or an empty
// one, or would not reduce to one letter; parsed is then of no use.
bool ParseFindExpression(std::string_view line, FindExpression& parsed);

// The value of a parsed expression for the keywords' found flags. Takes no
// memory from the heap.
bool EvaluateFindExpression(const FindExpression& parsed);

// What reducing the expression gave: one letter, or no single letter (which
// a successful parse rules out).
enum class FindReduction { kTrue, kFalse, kNotOneLetterAtLevel, kNotOneLetter };

// The reduction itself, for the checks of the parser and the tests.
FindReduction ReduceFindExpression(const FindExpression& parsed);

}  // namespace zenthor
