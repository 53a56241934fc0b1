#include "collection/game_list.h"

#include <algorithm>

#include "platform/console.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/text_width.h"

namespace zenthor {

namespace {

constexpr std::size_t kSummaryMax = 75;
constexpr std::size_t kHeadLength = 250;
constexpr int kListPage = 24;

// Widths are counted in characters for UTF-8 text and in bytes otherwise
// (base/text_width.h), so that columns line up for every name.

// value cut to width - 1 characters and filled with blanks to width.
std::string Field(std::string_view value, std::size_t width) { return FitToWidth(value, width - 1, width); }

// q / d rounded to the nearest whole number, halves to the even neighbour.
std::size_t RoundedQuotient(std::size_t q, std::size_t d) {
  std::size_t whole = q / d;
  const std::size_t twiceRest = 2 * (q % d);
  if (twiceRest > d || (twiceRest == d && whole % 2 == 1)) ++whole;
  return whole;
}

std::string SiteAndEvent(std::string_view head) {
  std::string site(CutToWidth(TagValue("Site", head), 19));
  std::string event(CutToWidth(TagValue("Event", head), 19));
  CollapseBlanks(site);
  CollapseBlanks(event);
  if (site == "?") site.clear();
  if (event == "?") event.clear();
  const std::size_t s = TextWidth(site);
  const std::size_t e = TextWidth(event);
  if (s + e > 19) site = std::string(CutToWidth(site, RoundedQuotient(s * s, s + e)));
  std::string field = site + " " + event;
  CollapseBlanks(field);
  return FitToWidth(field, 20);
}

char PgnResultMark(std::string_view head) {
  const std::string result = TagValue("Result", head).substr(0, 3);
  if (result.size() < 3) return '?';
  switch (result[2]) {
    case '0': return '<';
    case '1': return '>';
    case '2': return ' ';
    default: return '?';
  }
}

// The number column is 4 wide, and wider when the collection holds game
// numbers of more digits; the line grows by as much, so that the columns
// after it line up and keep their widths.
int NumberWidth(int count) {
  int width = 4;
  for (int n = count; n > 9999; n /= 10) ++width;
  return width;
}

// A game that ended with "*" is marked as of unknown result, whatever its
// tags or its text say; the others by their Result tag or their text.
char ResultMark(GameResult result, char markFromText) { return result == GameResult::kUnknown ? '?' : markFromText; }

std::string PgnLine(const std::string& number, std::string_view head, const std::string& white, GameResult result) {
  std::string line = number + " " + Field(white, 15) + Field(TagValue("WhiteElo", head), 5) +
                     ResultMark(result, PgnResultMark(head)) + " " + Field(TagValue("Black", head), 15) +
                     Field(TagValue("BlackElo", head), 5) +
                     Field(TagValue("ECO", head), 4) + SiteAndEvent(head) +
                     Field(CutToWidth(TagValue("Date", head), 4), 5);
  return std::string(CutToWidth(line, kSummaryMax + number.size() - 4));
}

char LooseResultMark(std::string_view text) {
  if (text.find("1/2") != std::string_view::npos) return ' ';
  if (text.find("1-0") != std::string_view::npos) return '<';
  if (text.find("0-1") != std::string_view::npos) return '>';
  return '?';
}

// The dash between the players of a heading line; npos when there is none
// usable.
std::size_t PlayersDash(const std::string& line) {
  std::size_t dash = std::string::npos;
  if (CountChar('-', line) == 1) {
    dash = line.find('-');
  } else if (const std::size_t spaced = line.find(" - "); spaced != std::string::npos) {
    dash = spaced + 1;
  }
  if (dash == 0 || dash + 1 >= line.size()) return std::string::npos;
  return dash;
}

// Takes the year (the last group of four digits) out of the second line.
std::string TakeYear(std::string& line) {
  MaskPositions positions;
  if (!MatchMask("NNNN", "1994", line, positions)) return "????";
  std::size_t last = 0;
  for (std::size_t p = 1; p < positions.size(); ++p) {
    if (positions.test(p)) last = p;
  }
  const std::string year = line.substr(last - 1, 4);
  line.replace(last - 1, 4, "    ");
  CollapseBlanks(line);
  return year;
}

bool LooseLine(const std::string& number, std::string_view head, const GameEntry& entry, std::string& out) {
  const std::size_t firstCr = head.find('\r');
  const std::size_t secondCr = firstCr == std::string_view::npos ? firstCr : head.find('\r', firstCr + 1);
  if (secondCr == std::string_view::npos) return false;
  std::string line1(head.substr(0, firstCr));
  std::string line2(head.substr(firstCr + 1, secondCr - firstCr - 1));
  std::replace(line1.begin(), line1.end(), '(', ' ');
  std::replace(line1.begin(), line1.end(), ')', ' ');
  for (const char bracket : {'[', ']'}) {
    if (const std::size_t at = line1.find(bracket); at != std::string::npos) line1[at] = ' ';
  }
  CollapseBlanks(line1);
  CollapseBlanks(line2);
  const std::size_t dash = PlayersDash(line1);
  if (dash == std::string::npos) return false;
  std::string black = line1.substr(dash + 1);
  CollapseBlanks(black);
  const std::string year = TakeYear(line2);
  const char mark = ResultMark(entry.result, LooseResultMark(entry.text));
  out = number + " " + Field(line1.substr(0, dash), 20) + mark + " " + Field(black, 24) + Field(line2, 20) + year;
  return true;
}

}  // namespace

std::string TagValue(std::string_view tag, std::string_view text) {
  const std::size_t found = PosNoCase("[" + std::string(tag), text);
  if (found == 0) return {};
  std::size_t i = found - 1 + 1 + tag.size();
  while (i < text.size() && text[i] == ' ') ++i;
  if (i < text.size() && text[i] == ']') return {};
  if (i < text.size() && text[i] == '"') ++i;
  const std::size_t end = std::min(text.find_first_of("\"]", i), text.size());
  std::string value(text.substr(i, end - i));
  CollapseBlanks(value);
  CutToShort(value);
  return value == "?" ? std::string() : value;
}

std::string GameSummaryLine(const GameIndex& index, int n) {
  const GameEntry& entry = index.Game(n);
  const std::string_view text = entry.text;
  const std::string_view head = CutBytesAtCharacter(text, kHeadLength);
  const std::string number = RightAligned(n, NumberWidth(index.Count()));
  if (const std::string white = TagValue("White", head); !white.empty()) {
    return PgnLine(number, head, white, entry.result);
  }
  std::string line;
  if (LooseLine(number, head, entry, line)) return line;
  line = number + " " + std::string(CutToWidth(CutBytesAtCharacter(text, 4 * kSummaryMax), kSummaryMax - 1));
  std::replace(line.begin(), line.end(), '\r', ' ');
  return line;
}

void ListGames(const GameIndex& games, int count, ListCursor& cursor) {
  int first = 1;
  int last = count;
  if (count > kListPage) {
    platform::ConsoleWriteLine();
    if (cursor.ListStart > count) cursor.ListStart = 1;
    cursor.NextGame = cursor.ListStart;
    platform::ConsoleWrite(" Starting game number (default is " + std::to_string(cursor.ListStart) + ")... ");
    const std::string from = ReadReply(kShortStringMax);
    first = from.empty() ? cursor.ListStart : ValOrZero(from);
    if (first < 1 || first > count) {
      Beep();
      return;
    }
    last = std::min(first + kListPage - 1, count);
    platform::ConsoleWrite(" Ending game number (default is " + std::to_string(last) + ")... ");
    const std::string to = ReadReply(kShortStringMax);
    if (!to.empty()) {
      last = ValOrZero(to);
      if (last < first) {
        Beep();
        return;
      }
      last = std::min(last, count);
    }
  }
  platform::ConsoleWriteLine();
  cursor.ListStart = last + 1;
  for (int n = first; n <= last; ++n) platform::ConsoleWriteLine(GameSummaryLine(games, n));
}

}  // namespace zenthor
