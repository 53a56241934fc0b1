/*
 * Text helpers for the rest of the program: blank collapsing and trimming, ASCII case folding,
 * searching and comparing, word and field extraction, decimal parsing and padded number
 * formatting, bounded replacing, and matching against masks. Both the std::string and the
 * zero-terminated blank collapsing run through CollapseBlanksIn, and NthWord and WordCount
 * collapse a copy first so that words are split by exactly one blank. Routines that may lengthen a
 * short string cut it at kShortStringMax, and ReplaceAll stops only when ReplaceFirst returns
 * false. A malformed mask or a missing scratch buffer goes to TerminatingError, which does not
 * return.
 */
#include "base/MiscUnit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "base/error_reporting.h"

namespace zenthor {

namespace {

// The longest mask, sample or StartsWith prefix looked at; longer ones are cut to 31 characters.
constexpr std::size_t kMaskMax = 31;

bool IsBlankOrTab(char c) { return c == ' ' || c == '\t'; }

bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLowerLetter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

void CutToShort(std::string& s) {
  if (s.size() > kShortStringMax) s.resize(kShortStringMax);
}

// ---- Blank handling -------------------------------------------------------

// Without branches on the characters (long move texts pass through here): the
// first blank of a run is kept as ' ', the others are written over, and a
// blank left at the end goes.
std::size_t CollapseBlanksIn(char* data, std::size_t length) {
  // out is the write index and never passes i, so a write never lands on a character not yet read.
  std::size_t out = 0;
  bool previousBlank = true;  // blanks at the start go
  for (std::size_t i = 0; i < length; ++i) {
    const char c = data[i];
    const bool blank = IsBlankOrTab(c);
    data[out] = blank ? ' ' : c;
    // A blank after a blank leaves out where it was, so the next character overwrites it: "a  b"
    // becomes "a b" with out ending at 3.
    out += (blank && previousBlank) ? 0 : 1;
    previousBlank = blank;
  }
  // Runs are already one blank long, so at most one trailing blank is left to drop; all-blank
  // input ends with out at 0.
  if (out > 0 && data[out - 1] == ' ') --out;
  return out;
}

void CollapseBlanks(std::string& s) {
  // The check spares the rewrite for text that is already collapsed.
  if (IsCollapsed(s)) return;
  s.resize(CollapseBlanksIn(s.data(), s.size()));
}

bool IsCollapsed(std::string_view s) {
  if (s.empty()) return true;
  if (s.front() == ' ' || s.back() == ' ') return false;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\t') return false;
    if (s[i] == ' ' && i + 1 < s.size() && s[i + 1] == ' ') return false;
  }
  return true;
}

std::size_t CollapseBlanksZ(char* text) {
  const std::size_t length = CollapseBlanksIn(text, std::strlen(text));
  // length is never above strlen, so the terminator stays inside the original text.
  text[length] = '\0';
  return length;
}

void TrimLeftBlanks(std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  // npos means the string is empty or all blanks, and then everything is erased.
  s.erase(0, first == std::string::npos ? s.size() : first);
}

void TrimRightBlanks(std::string& s) {
  const std::size_t last = s.find_last_not_of(' ');
  s.resize(last == std::string::npos ? 0 : last + 1);
}

void CollapseBlankRuns(std::string& s) {
  if (s.find("  ") == std::string::npos) return;
  std::size_t out = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // s[out - 1] is the last character kept, so each run keeps only its first blank; tabs are not
    // blanks here.
    if (s[i] == ' ' && out > 0 && s[out - 1] == ' ') continue;
    s[out++] = s[i];
  }
  s.resize(out);
}

void CanonicalUpper(std::string& s) {
  // Tabs are turned into blanks first so that the trims and the collapse below treat them as
  // blanks too.
  std::replace(s.begin(), s.end(), '\t', ' ');
  TrimRightBlanks(s);
  TrimLeftBlanks(s);
  CollapseBlankRuns(s);
  UpperAscii(s);
}

// ---- Case, search and compare -------------------------------------------

char UpperAsciiChar(char c) { return IsLowerLetter(c) ? static_cast<char>(c - 'a' + 'A') : c; }

void UpperAscii(std::string& s) {
  for (char& c : s) c = UpperAsciiChar(c);
}

std::size_t PosNoCase(std::string_view sub, std::string_view s) {
  if (sub.empty() || sub.size() > s.size()) return 0;
  for (std::size_t i = 0; i + sub.size() <= s.size(); ++i) {
    std::size_t k = 0;
    while (k < sub.size() && UpperAsciiChar(s[i + k]) == UpperAsciiChar(sub[k])) ++k;
    // The result is 1-based: PosNoCase("ex", "Next") matches at index 1 and gives 2.
    if (k == sub.size()) return i + 1;
  }
  return 0;
}

int CompareNoCase(std::string_view a, std::string_view b) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    // Bytes compare as unsigned, so characters above 127 sort after all ASCII ones.
    const auto x = static_cast<unsigned char>(UpperAsciiChar(a[i]));
    const auto y = static_cast<unsigned char>(UpperAsciiChar(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  // With equal common parts the shorter text sorts first: "ab" against "ABC" gives -1.
  return a.size() < b.size() ? -1 : 1;
}

bool StartsWith(std::string_view prefix, std::string_view s) {
  prefix = prefix.substr(0, kMaskMax);
  return !prefix.empty() && s.size() >= prefix.size() && s.substr(0, prefix.size()) == prefix;
}

std::size_t CountChar(char ch, std::string_view s) { return static_cast<std::size_t>(std::count(s.begin(), s.end(), ch)); }

std::size_t NthCharPos(char ch, std::string_view s, int n) {
  int seen = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    // seen is at least 1 once counted, so an n below 1 never matches and gives 0.
    if (s[i] == ch && ++seen == n) return i + 1;
  }
  return 0;
}

int CharPosFrom(char ch, int from, std::string_view s) {
  if (from < 1 || s.size() < static_cast<std::size_t>(from)) return -1;
  // from is 1-based, so the search starts at index from - 1: CharPosFrom('a', 2, "abca") finds
  // index 3 and gives 4.
  const std::size_t at = s.find(ch, static_cast<std::size_t>(from - 1));
  return at == std::string_view::npos ? -1 : static_cast<int>(at + 1);
}

std::size_t LastCharPos(char ch, std::string_view s) {
  const std::size_t at = s.rfind(ch);
  return at == std::string_view::npos ? 0 : at + 1;
}

bool IsAllDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigitChar); }

// ---- Words and fields -----------------------------------------------------

std::string NthWord(std::string_view s, int n) {
  std::string collapsed(s);
  CollapseBlanks(collapsed);
  int word = 1;
  std::size_t start = 0;
  // Skips n - 1 blanks; after collapsing, every blank separates two words.
  while (word < n) {
    const std::size_t blank = collapsed.find(' ', start);
    if (blank == std::string::npos) return {};
    start = blank + 1;
    ++word;
  }
  // n below 1 skips the loop and lands here; an empty collapsed text also gives "". For " a  b c"
  // and n = 2 the copy is "a b c" and the word is "b".
  if (n < 1 || start >= collapsed.size()) return {};
  const std::size_t end = collapsed.find(' ', start);
  return collapsed.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

int WordCount(std::string_view s) {
  std::string collapsed(s);
  CollapseBlanks(collapsed);
  if (collapsed.empty()) return 0;
  // A collapsed text with k blanks has k + 1 words; only empty text has none.
  return static_cast<int>(CountChar(' ', collapsed)) + 1;
}

char* GetWordP(char separator, char* out, const char* text, int n, int limit) {
  // Clearing out first makes every early return give "".
  out[0] = '\0';
  // Walk the fields; fieldStart/fieldEnd delimit the latest field ended.
  bool insideQuotes = false;
  int fieldsEnded = 0;
  std::size_t fieldStart = 0;
  std::size_t nextStart = 0;
  std::size_t fieldEnd = 0;
  for (std::size_t i = 0;; ++i) {
    const char c = text[i];
    // The quote is toggled before the separator test, so a separator between quotes does not end a
    // field.
    if (c == '"') insideQuotes = !insideQuotes;
    if (c == '\0' || (c == separator && !insideQuotes)) {
      ++fieldsEnded;
      fieldStart = nextStart;
      fieldEnd = i;
      nextStart = i + 1;
      // fieldsEnded starts at 0 and only grows, so an n below 1 never breaks here and the call
      // returns "" at the terminator.
      if (fieldsEnded == n) break;
    }
    if (c == '\0') return out;  // no n-th field
  }
  if (fieldEnd < fieldStart) TerminatingError("GetWordP logic #102");
  std::size_t length = fieldEnd - fieldStart;
  if (length == 1 && text[fieldStart] == '"') return out;
  // The first and last characters are dropped: with separator ',' the text a,"b,c",d gives "b,c"
  // as field 2.
  if (length > 0 && text[fieldStart] == '"') {
    if (length < 2) TerminatingError("GetWordP logic #101");
    ++fieldStart;
    length -= 2;
  }
  // A negative limit copies nothing; out must hold the copied characters plus the terminator.
  const std::size_t copied = std::min(length, static_cast<std::size_t>(std::max(limit, 0)));
  std::memcpy(out, text + fieldStart, copied);
  out[copied] = '\0';
  return out;
}

void CopyRangeZ(std::string& s, const char* text, std::size_t from, std::size_t to) {
  s.clear();
  // Stops after offset to, at the terminator or at 255 characters; to below from copies nothing.
  for (std::size_t i = from; i <= to && text[i] != '\0' && s.size() < kShortStringMax; ++i) s.push_back(text[i]);
}

// ---- Numbers ----------------------------------------------------------------

std::int32_t ValOrZero(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // A lone sign, only blanks or an empty text give 0.
  if (i == s.size()) return 0;
  std::int64_t value = 0;
  for (; i < s.size(); ++i) {
    if (!IsDigitChar(s[i])) return 0;
    value = value * 10 + (s[i] - '0');
    // Stopping once the magnitude passes 2147483648 keeps value from overflowing on long digit
    // runs, while still letting "-2147483648" through.
    if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return 0;
  }
  if (negative) value = -value;
  // Here "2147483648" is refused and "-2147483648" kept.
  if (value > std::numeric_limits<std::int32_t>::max() || value < std::numeric_limits<std::int32_t>::min()) return 0;
  return static_cast<std::int32_t>(value);
}

std::string RightAligned(std::int32_t n, int width) {
  char buffer[32];
  // width is clamped to 0..20 and padding goes on the left; a number wider than width prints in
  // full.
  std::snprintf(buffer, sizeof buffer, "%*ld", std::clamp(width, 0, 20), static_cast<long>(n));
  return buffer;
}

std::string ZeroPadded(std::int32_t n, int width) {
  std::string text = RightAligned(n, width);
  // Too wide for width gives stars: ZeroPadded(12345, 4) is "****"; a width of 0 or less gives "".
  if (text.size() > static_cast<std::size_t>(std::max(width, 0))) {
    return std::string(static_cast<std::size_t>(std::clamp(width, 0, 16)), '*');
  }
  if (n >= 0) {
    for (char& c : text) {
      if (c != ' ') break;
      // Only the leading blanks become zeros: 7 in width 3 is "  7", then "007".
      c = '0';
    }
  } else if (text[0] != '-') {
    text[0] = '-';
    // "  -5" gets '-' first, then the blanks and the old sign become zeros, giving "-005"; text
    // already starting with '-' had no padding and stays.
    for (std::size_t i = 1; i < text.size() && (text[i] == ' ' || text[i] == '-'); ++i) text[i] = '0';
  }
  return text;
}

// ---- Editing ----------------------------------------------------------------

void SetLengthPad(std::string& s, std::size_t n) { SetLengthFill(s, n, ' '); }

void SetLengthFill(std::string& s, std::size_t n, char ch) { s.resize(std::min(n, kShortStringMax), ch); }

void AppendText(std::string& s, std::string_view t) {
  // The room left is 255 minus the current length, none when s is already longer.
  s.append(t.substr(0, kShortStringMax - std::min(s.size(), kShortStringMax)));
}

void AppendChar(std::string& s, char ch) {
  if (s.size() < kShortStringMax) s.push_back(ch);
}

bool ReplaceFirst(std::string_view newText, std::string_view oldText, std::string& s) {
  // An empty oldText would match everywhere and keep ReplaceAll going, so it is refused.
  if (oldText.empty()) return false;
  const std::size_t at = s.find(oldText);
  if (at == std::string::npos) return false;
  // Equal single characters are swapped in place, with no resize and no cut.
  if (newText.size() == 1 && oldText.size() == 1) {
    s[at] = newText[0];
    return true;
  }
  // With s full and newText starting with oldText, the replaced text again holds oldText at the
  // same place unless the cut removes it, so a replace-all loop could go on without shrinking s.
  if (s.size() >= kShortStringMax && newText.size() >= oldText.size() && newText.substr(0, oldText.size()) == oldText) {
    s = "***programmer error***";
    return false;
  }
  s.replace(at, oldText.size(), newText);
  CutToShort(s);
  return true;
}

int ReplaceAll(std::string_view newText, std::string_view oldText, std::string& s) {
  int count = 0;
  while (ReplaceFirst(newText, oldText, s)) ++count;
  return count;
}

bool ReplaceFirstLong(std::string_view newText, std::string_view oldText, std::string& s) {
  if (oldText.empty()) return false;
  const std::size_t at = s.find(oldText);
  if (at == std::string::npos) return false;
  s.replace(at, oldText.size(), newText);
  return true;
}

int ReplaceAllLong(std::string_view newText, std::string_view oldText, std::string& s) {
  int count = 0;
  while (ReplaceFirstLong(newText, oldText, s)) ++count;
  return count;
}

bool ReplaceFirstZ(std::string_view newText, std::string_view oldText, char* text, char* scratch) {
  if (oldText.empty()) return false;
  const std::size_t length = std::strlen(text);
  const std::string_view whole(text, length);
  const std::size_t at = whole.find(oldText);
  if (at == std::string_view::npos) return false;
  const std::size_t tailFrom = at + oldText.size();
  const std::size_t tailLength = length - tailFrom;
  // A shorter or equal replacement fits in place; memmove is needed because the tail moves left
  // over itself, and the +1 carries the terminator.
  if (newText.size() <= oldText.size()) {
    if (!newText.empty()) std::memcpy(text + at, newText.data(), newText.size());
    std::memmove(text + at + newText.size(), text + tailFrom, tailLength + 1);
    return true;
  }
  // A longer replacement would overwrite the tail before it is moved, so it is built in scratch.
  if (scratch == nullptr) TerminatingError("pgmr err 2846; 2nd nil");
  std::memcpy(scratch, text, at);
  std::memcpy(scratch + at, newText.data(), newText.size());
  std::memcpy(scratch + at + newText.size(), text + tailFrom, tailLength + 1);
  // The result with its terminator is copied back; text must hold length - oldText.size() +
  // newText.size() + 1 bytes.
  std::memcpy(text, scratch, at + newText.size() + tailLength + 1);
  return true;
}

namespace {

bool MaskCharMatches(char m, char expected, char c) {
  switch (m) {
    case '?': return true;
    case 'A': return IsUpperLetter(c);
    case 'a': return IsLowerLetter(c);
    case 'N':
    case 'n': return IsDigitChar(c);
    case 'X':
    case 'x': return IsUpperLetter(c) || IsLowerLetter(c) || IsDigitChar(c);
    // Only 'E' and 'e' reach here, since MatchMask has already checked every mask character.
    default: return c == expected;  // 'E' or 'e'
  }
}

bool IsMaskChar(char m) {
  return std::string_view("?AaNnXxEe").find(m) != std::string_view::npos;
}

}  // namespace

bool MatchMask(std::string_view mask, std::string_view sample, std::string_view s, MaskPositions& positions) {
  mask = mask.substr(0, kMaskMax);
  sample = sample.substr(0, kMaskMax);
  // Both checks run before the empty and length test, so a malformed mask ends the run even when s
  // is too short to match.
  if (mask.size() != sample.size()) TerminatingError("Pattern does not match mask");
  if (!std::all_of(mask.begin(), mask.end(), IsMaskChar)) TerminatingError("Bad Mask");
  if (mask.empty() || mask.size() > s.size()) return false;
  bool found = false;
  std::size_t i = 0;
  while (i + mask.size() <= s.size()) {
    std::size_t k = 0;
    while (k < mask.size() && MaskCharMatches(mask[k], sample[k], s[i + k])) ++k;
    if (k == mask.size()) {
      // A match starting past 255 has no place in the 256 bits and is not recorded, yet still
      // makes the result true; bits already set in positions stay set.
      if (i + 1 < positions.size()) positions.set(i + 1);
      found = true;
      // Jumping over the match keeps matches apart: mask "NN" on "1234a56" sets 1, 3 and 6.
      i += mask.size();
    } else {
      ++i;
    }
  }
  return found;
}

}  // namespace zenthor
