#include "search/find_expression.h"

#include <algorithm>
#include <utility>

#include "base/MiscUnit.h"
#include "base/error_reporting.h"

namespace zenthor {

namespace {

// Longest parsed expression: a 201-character line with 16 keywords grows by
// at most one character per placeholder and one "&" between groups.
constexpr std::size_t kMaxExpression = 255;

// What the scanner takes the current character for.
enum class ScanState { kStart, kOpeningBracket, kKeywordCharacter, kAfterKeyword };

// Where a keyword's text stands in the scanned line.
struct KeywordSpan {
  std::size_t from = 0;
  std::size_t to = 0;
};

// Blanks around brackets and "&" (which becomes a blank, inside keywords too).
void NormaliseBlanks(std::string& text) {
  TrimLeftBlanks(text);
  TrimRightBlanks(text);
  ReplaceAll(" ", "&", text);
  ReplaceAll(" <", "  <", text);
  ReplaceAll("> ", ">  ", text);
  ReplaceAll(">>", "> >", text);
  ReplaceAll("<<", "< <", text);
  ReplaceAll("><", "> <", text);
}

bool CharacterFits(ScanState state, char c) {
  switch (state) {
    case ScanState::kStart: return c == ' ' || c == '<';
    case ScanState::kOpeningBracket: return c == '<';
    case ScanState::kKeywordCharacter: return c != '<' && c != '>';
    case ScanState::kAfterKeyword: return c == ' ' || c == ',' || c == '<' || c == '>';
  }
  return false;
}

// Scans text (one blank appended for the look at the next character),
// gathering the keywords and where they stand. False when the text breaks the
// grammar, leaves brackets open or holds too many keywords.
bool ScanKeywords(const std::string& text, FindExpression& parsed, std::array<KeywordSpan, kMaxFindKeywords>& spans) {
  const std::size_t length = text.size() - 1;
  ScanState state = ScanState::kStart;
  int depth = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = text[i];
    if (!CharacterFits(state, c)) return false;
    if (state == ScanState::kStart && c == '<') state = ScanState::kOpeningBracket;
    if (c == '<') ++depth;
    if (c == '>') --depth;
    const char next = text[i + 1];
    switch (state) {
      case ScanState::kStart:
        break;
      case ScanState::kOpeningBracket:
        if (next == '>') state = ScanState::kAfterKeyword;
        if (next == '<' || next == '>') break;
        if (parsed.count == kMaxFindKeywords) return false;
        parsed.keywords[static_cast<std::size_t>(parsed.count)].depth = static_cast<std::int16_t>(depth);
        spans[static_cast<std::size_t>(parsed.count)] = KeywordSpan{i + 1, length};
        ++parsed.count;
        state = ScanState::kKeywordCharacter;
        break;
      case ScanState::kKeywordCharacter: {
        const std::size_t k = static_cast<std::size_t>(parsed.count - 1);
        if (parsed.keywords[k].text.size() < kMaxKeywordText) parsed.keywords[k].text += c;
        if (next == '>') {
          spans[k].to = i + 1;
          state = ScanState::kAfterKeyword;
        }
        break;
      }
      case ScanState::kAfterKeyword:
        if (next == '<') state = ScanState::kOpeningBracket;
        else if (next != ' ' && next != ',' && next != '>') return false;
        break;
    }
  }
  return depth == 0;
}

// The scanned text with every keyword replaced, where it stands, by its
// placeholder. (Replaced by search instead, a keyword of digits or blanks
// could land on an earlier placeholder or blank.)
std::string WithPlaceholders(const std::string& text, std::size_t length, const FindExpression& parsed,
                             const std::array<KeywordSpan, kMaxFindKeywords>& spans) {
  std::string expression;
  std::size_t at = 0;
  for (int k = 0; k < parsed.count; ++k) {
    const KeywordSpan& span = spans[static_cast<std::size_t>(k)];
    expression.append(text, at, span.from - at);
    expression += parsed.keywords[static_cast<std::size_t>(k)].placeholder;
    at = span.to;
  }
  expression.append(text, at, length - at);
  return expression;
}

// Blanks go; groups next to each other get the AND sign between them.
void JoinGroups(std::string& expression) {
  for (bool changed = true; changed;) {
    changed = false;
    static constexpr std::pair<std::string_view, std::string_view> kSteps[] = {
        {"  ", " "}, {" ,", ","}, {", ", ","}, {"><", ">&<"}};
    for (const auto& [from, to] : kSteps) {
      if (ReplaceAll(to, from, expression) > 0) changed = true;
    }
  }
}

// ---- Reduction --------------------------------------------------------------

// The text under reduction, in a fixed buffer.
struct WorkText {
  char chars[kMaxExpression + 1];
  std::size_t size = 0;
};

// Replaces the first occurrence of the three characters pattern by letter until
// none is left; true if anything changed. After a replacement at p no new
// occurrence can begin before p - 2, so the search goes on from there.
bool ReduceEvery(WorkText& text, const char (&pattern)[4], char letter) {
  bool changed = false;
  std::size_t from = 0;
  while (text.size >= 3) {
    std::size_t at = from;
    while (at + 3 <= text.size &&
           !(text.chars[at] == pattern[0] && text.chars[at + 1] == pattern[1] && text.chars[at + 2] == pattern[2])) {
      ++at;
    }
    if (at + 3 > text.size) break;
    text.chars[at] = letter;
    std::copy(text.chars + at + 3, text.chars + text.size, text.chars + at + 1);
    text.size -= 2;
    from = at >= 2 ? at - 2 : 0;
    changed = true;
  }
  return changed;
}

// Every pair joined by "&" first, then every pair joined by ",", until a pass
// changes nothing.
void ReducePairs(WorkText& text) {
  struct Rule {
    char pattern[4];
    char letter;
  };
  static constexpr Rule kRules[] = {{"T&T", 'T'}, {"F&T", 'F'}, {"T&F", 'F'}, {"F&F", 'F'},
                                    {"T,T", 'T'}, {"F,T", 'T'}, {"T,F", 'T'}, {"F,F", 'F'}};
  for (bool changed = true; changed && text.size > 1;) {
    changed = false;
    for (const Rule& rule : kRules) {
      if (ReduceEvery(text, rule.pattern, rule.letter)) changed = true;
    }
  }
}

// Removes the bracket pairs opened at depth level, and every blank.
void RemoveLevel(WorkText& text, int level) {
  int counter = 0;
  bool mark = false;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < text.size; ++i) {
    const char c = text.chars[i];
    if (c == '<' && ++counter == level) {
      mark = true;
      continue;
    }
    if (c == '>') {
      --counter;
      if (mark) {
        mark = false;
        continue;
      }
    }
    if (c == ' ') continue;
    text.chars[kept++] = c;
  }
  text.size = kept;
}

}  // namespace

bool ParseFindExpression(std::string_view line, FindExpression& parsed) {
  parsed.count = 0;
  parsed.expression.clear();
  for (int k = 0; k < kMaxFindKeywords; ++k) {
    FindKeyword& keyword = parsed.keywords[static_cast<std::size_t>(k)];
    keyword = FindKeyword{};
    const std::string digits = ZeroPadded(k + 1, 2);
    keyword.placeholder[0] = digits[0];
    keyword.placeholder[1] = digits[1];
  }
  std::string text(line);
  NormaliseBlanks(text);
  const std::size_t length = text.size();
  text += ' ';
  std::array<KeywordSpan, kMaxFindKeywords> spans{};
  if (!ScanKeywords(text, parsed, spans) || parsed.count == 0) return false;
  for (int k = 0; k < parsed.count; ++k) {
    if (parsed.keywords[static_cast<std::size_t>(k)].text.empty()) return false;
  }
  parsed.expression = WithPlaceholders(text, length, parsed, spans);
  JoinGroups(parsed.expression);
  // The shape of the reduction does not depend on the found flags: an
  // expression that reduces to one letter now always will.
  const FindReduction reduction = ReduceFindExpression(parsed);
  return reduction == FindReduction::kTrue || reduction == FindReduction::kFalse;
}

FindReduction ReduceFindExpression(const FindExpression& parsed) {
  int level = 0;
  for (int k = 0; k < parsed.count; ++k) {
    level = std::max<int>(level, parsed.keywords[static_cast<std::size_t>(k)].depth);
  }
  const std::string& source = parsed.expression;
  if (level < 1 || source.size() > kMaxExpression) return FindReduction::kNotOneLetter;

  // Each placeholder (the only digits in the text, in keyword order) becomes
  // the keyword's letter.
  WorkText text;
  for (std::size_t i = 0; i < source.size(); ++i) {
    char c = source[i];
    if (IsDigitChar(c) && i + 1 < source.size() && IsDigitChar(source[i + 1])) {
      const int number = (c - '0') * 10 + (source[i + 1] - '0');
      const bool found = number >= 1 && number <= parsed.count && parsed.keywords[static_cast<std::size_t>(number - 1)].found;
      c = found ? 'T' : 'F';
      ++i;
    }
    text.chars[text.size++] = c;
  }
  do {
    RemoveLevel(text, level);
    ReducePairs(text);
    --level;
    if (text.size == 1 && level != 0) return FindReduction::kNotOneLetterAtLevel;
  } while (level > 0);
  if (text.size == 1 && text.chars[0] == 'T') return FindReduction::kTrue;
  if (text.size == 1 && text.chars[0] == 'F') return FindReduction::kFalse;
  return FindReduction::kNotOneLetter;
}

bool EvaluateFindExpression(const FindExpression& parsed) {
  switch (ReduceFindExpression(parsed)) {
    case FindReduction::kTrue: return true;
    case FindReduction::kFalse: return false;
    case FindReduction::kNotOneLetterAtLevel: TerminatingError("Logic 9582");
    case FindReduction::kNotOneLetter: break;
  }
  TerminatingError("Logic 7638");
}

}  // namespace zenthor
