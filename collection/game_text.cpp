#include "collection/game_text.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace zenthor {

namespace {

constexpr std::array<TerminatorForm, 18> kTerminators{{
    {"1-0", GameResult::kWhiteWon},
    {"1/2-1/2", GameResult::kDrawn},
    {"1/2", GameResult::kDrawn},
    {"0-1", GameResult::kBlackWon},
    {"(1-0)", GameResult::kWhiteWon},
    {"(0-1)", GameResult::kBlackWon},
    {"(draw)", GameResult::kDrawn},
    {"1:0", GameResult::kWhiteWon},
    {"0:1", GameResult::kBlackWon},
    {"0.5", GameResult::kDrawn},
    {"(DRAW)", GameResult::kDrawn},
    {"(Draw)", GameResult::kDrawn},
    {"DRAW", GameResult::kDrawn},
    {"Draw", GameResult::kDrawn},
    {"\xBD-\xBD", GameResult::kDrawn},
    {"\xAB-\xBB", GameResult::kDrawn},
    {"+-+", GameResult::kDrawn},
    {"4:4", GameResult::kDrawn},
}};

// A line whose last word is "*" ends an unfinished game, or one whose result
// is not known.
constexpr TerminatorForm kUnknownResult{"*", GameResult::kUnknown};

bool IsFileLetter(char c) { return c >= 'a' && c <= 'h'; }
bool IsKnightTarget(char c) { return std::string_view("abcfgh").find(c) != std::string_view::npos; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsLineSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Whether the "1" at offset at begins move 1.
bool BeginsMoveOne(std::string_view text, std::size_t at) {
  auto charAt = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  const char after = charAt(at + 1);
  if (after != '.' && after != ' ' && after != '\t') return false;
  const char x = charAt(at + 2);
  const char y = charAt(at + 3);
  const bool lineStart = at == 0 || IsLineSpace(text[at - 1]);
  const bool pawnForm = (IsFileLetter(x) || x == 'N') && (y == '2' || y == '3' || y == '4');
  const bool knightForm = x == 'N' && IsKnightTarget(y);
  if ((pawnForm || knightForm) && lineStart) return true;
  return (x == 'b' || x == 'g') && y == '1' && IsKnightTarget(charAt(at + 4)) && charAt(at + 5) == '3';
}

// Whether c can end a result form (a quick first test on every line).
constexpr auto kCanEndTerminator = [] {
  std::array<bool, 256> table{};
  for (const TerminatorForm& t : kTerminators) table[static_cast<unsigned char>(t.form.back())] = true;
  table[static_cast<unsigned char>(kUnknownResult.form.back())] = true;
  return table;
}();

bool CanEndTerminator(char c) { return kCanEndTerminator[static_cast<unsigned char>(c)]; }

}  // namespace

const TerminatorForm* FindTerminator(std::string_view line) {
  if (line.empty() || !CanEndTerminator(line.back())) return nullptr;
  const std::size_t blank = line.rfind(' ');
  const std::string_view word = blank == std::string_view::npos ? line : line.substr(blank + 1);
  if (word == kUnknownResult.form) return &kUnknownResult;
  if (word.size() < 3 || word.size() > 7) return nullptr;
  for (const TerminatorForm& t : kTerminators) {
    if (t.form == word) return &t;
  }
  return nullptr;
}

const TerminatorForm* FindTerminatorRaw(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && IsBlank(line[end - 1])) --end;
  // Most lines fail on their last character; only the last word matters.
  if (end == 0 || !CanEndTerminator(line[end - 1])) return nullptr;
  std::size_t start = end - 1;
  while (start > 0 && end - start <= 7 && !IsBlank(line[start - 1])) --start;
  return FindTerminator(line.substr(start, end - start));
}

std::size_t RemoveBlanksAroundPeriods(char* text, std::size_t length) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < length; ++i) {
    const char c = text[i];
    if (c == '.') {
      while (out > 0 && text[out - 1] == ' ') --out;
    } else if (c == ' ' && out > 0 && text[out - 1] == '.') {
      continue;
    }
    text[out++] = c;
  }
  return out;
}

namespace {

// Whether a stored line (lines are joined by CR) is a tag line: it begins
// with "[" and ends with "]" (one or more tag pairs). Tag values may quote
// moves ('[Opening "Indian: 1.d4 Nf6 2.Nf3"]') that must not begin the move
// text.
bool IsTagLine(std::string_view line) { return !line.empty() && line.front() == '[' && line.back() == ']'; }

}  // namespace

std::optional<std::size_t> FindMoveOne(std::string_view text) {
  std::size_t lineEnd = 0;  // the line before lineEnd has been looked at
  for (std::size_t at = text.find('1'); at != std::string_view::npos; at = text.find('1', at + 1)) {
    if (at >= lineEnd) {
      // The first "1" of a new line: a tag line is skipped whole.
      const std::size_t lineStart = at == 0 ? 0 : text.rfind('\r', at - 1) + 1;  // npos + 1 is 0
      lineEnd = std::min(text.find('\r', at), text.size());
      if (IsTagLine(text.substr(lineStart, lineEnd - lineStart))) {
        at = lineEnd;
        continue;
      }
    }
    if (BeginsMoveOne(text, at)) return at;
  }
  return std::nullopt;
}

std::optional<GameEntry> MakeEntry(GameText storedText, const TerminatorForm& terminator) {
  const std::optional<std::size_t> moveStart = FindMoveOne(storedText);
  if (!moveStart) return std::nullopt;
  const auto length = static_cast<long>(storedText.size()) - static_cast<long>(*moveStart) -
                      static_cast<long>(terminator.form.size()) - 1;
  GameEntry entry;
  entry.text = std::move(storedText);
  entry.moveStart = static_cast<std::uint32_t>(*moveStart);
  entry.moveLength = static_cast<std::int32_t>(std::clamp(length, 0L, long{std::numeric_limits<std::int32_t>::max()}));
  entry.result = terminator.result;
  return entry;
}

std::optional<GameEntry> EntryFromStoredText(std::string_view text) {
  const std::size_t lastLine = text.rfind('\r');
  const TerminatorForm* terminator = FindTerminator(text.substr(lastLine == std::string_view::npos ? 0 : lastLine + 1));
  if (terminator == nullptr) return std::nullopt;
  return MakeEntry(GameText(std::string(text)), *terminator);
}

}  // namespace zenthor
