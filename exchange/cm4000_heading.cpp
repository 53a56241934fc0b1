/*
 * Builds a PGN tag section from the heading of a CM4000 text export. The heading comes from one of
 * two places. It can come from keyed lines, which FindKey looks for in the first kHeadingLines
 * lines and KeyValue cuts. Or it comes from the first panel after the date line, which
 * TagsFromPanel reads when it holds tags and ReadFreePanel when it is free text. The import then
 * runs TidyNames, a result step (ResultFromScore, else ResultFromReply) and SettleDate on the same
 * ImportHeading before TagSection joins it.
 */
#include "exchange/cm4000_heading.h"

#include <algorithm>

#include "base/MiscUnit.h"

namespace zenthor {


namespace {

constexpr std::size_t kPanelLines = 4;
constexpr std::size_t kScoreTailLines = 6;
constexpr std::size_t kWhiteMateColumn = 20;
constexpr std::size_t kLongestDateRun = 10;

bool IsDateChar(char c) { return c >= '-' && c <= '9'; }

// The trailing run of date characters of title (at most kLongestDateRun),
// blanked out of it; both collapsed.
std::string TakeDateRun(std::string& title) {
  // Walks back from the end while the characters are date characters, taking at most
  // kLongestDateRun. A title ending in a letter or blank gives an empty run. Example: "Open
  // 5/01/96" gives "5/01/96" and leaves "Open".
  std::size_t start = title.size();
  while (start > 0 && title.size() - start < kLongestDateRun && IsDateChar(title[start - 1])) --start;
  std::string run = title.substr(start);
  title.replace(start, run.size(), run.size(), ' ');
  CollapseBlanks(title);
  CollapseBlanks(run);
  return run;
}

std::string TwoDigits(int n) { return ZeroPadded(n, 2); }

// "5/01/96" and the like: month, day and year as y.m.d; empty when they do
// not make ten characters.
std::string MonthDayYear(std::string run) {
  for (char& c : run) {
    if (!IsDigitChar(c)) c = ' ';
  }
  if (WordCount(run) != 3) return {};
  std::string month = NthWord(run, 1);
  const std::string day = NthWord(run, 2);
  std::string year = NthWord(run, 3);
  if (month.size() == 1) month = "0" + month;
  // The year is compared as text, so "96" becomes "1996" and "05" becomes "2005"; the result is
  // cut to four characters.
  year = ((year < "40") ? "20" : "19") + year;
  year.resize(std::min<std::size_t>(year.size(), 4));
  std::string date = year + "." + month + "." + day;
  // Only the month is padded, so "5/1/96" gives "1996.05.1", nine characters, and the run is
  // refused.
  return date.size() == 10 ? date : std::string();
}

// The date a run of date characters gives; empty when it gives none.
std::string DateFromRun(const std::string& run, platform::CalendarDate today) {
  // The run's length picks its form: none means today, whose dashes SettleDate turns into dots; up
  // to three characters means a two-digit year; four means a bare year; seven or eight mean a
  // month/day/year; ten means a full date kept as it is. Other lengths give nothing, and
  // SettleDate then takes the next run.
  switch (run.size()) {
    case 0:
      return ZeroPadded(today.year, 4) + "-" + TwoDigits(today.month) + "-" + TwoDigits(today.day);
    case 1:
    case 2:
    case 3: {
      std::string digits;
      for (char c : run) {
        if (IsDigitChar(c)) digits += c;
      }
      const int year = ValOrZero(digits);
      return ZeroPadded(year + (year < 40 ? 2000 : 1900), 4);
    }
    case 4: return run + ".??.??";
    case 7:
    case 8: return MonthDayYear(run);
    case 10: return run;
    default: return {};
  }
}

std::string TagPair(std::string_view name, std::string_view value) {
  return "[" + std::string(name) + " \"" + std::string(value) + "\"]";
}

}  // namespace

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, std::string_view key) {
  for (std::size_t i = 0; i < std::min(lines.size(), kHeadingLines); ++i) {
    if (NthWord(lines[i], 1) == key) return i;
  }
  return std::nullopt;
}

std::string KeyValue(std::string_view line, std::string_view key) {
  // Every key but ";Date:" has seven characters. The value starts right after the key and keeps
  // the blank that follows it, which TidyNames collapses. A line no longer than its key gives an
  // empty value.
  const std::size_t from = key == ";Date:" ? 6 : 7;
  return line.size() > from ? std::string(line.substr(from)) : std::string();
}

std::vector<std::string> FirstPanel(const std::vector<std::string>& lines, std::size_t dateLine) {
  std::vector<std::string> panel;
  for (std::size_t i = dateLine + 1; i < lines.size() && panel.size() < kPanelLines; ++i) {
    if (lines[i].empty() || lines[i][0] == ' ') break;
    panel.push_back(lines[i]);
  }
  return panel;
}

std::string ResultFromScore(const std::vector<std::string>& lines) {
  const std::size_t first = lines.size() > kScoreTailLines ? lines.size() - kScoreTailLines : 0;
  for (std::size_t i = lines.size(); i > first; --i) {
    const std::size_t at = lines[i - 1].find("++");
    // at + 1 is the column, counted from 1, of the first '+'. "++" at index 19 is column 20 and
    // gives "1-0"; at index 20 it gives "0-1".
    if (at != std::string::npos) return at + 1 <= kWhiteMateColumn ? "1-0" : "0-1";
  }
  return {};
}

std::string ResultFromReply(std::string reply) {
  CollapseBlanks(reply);
  if (reply.empty() || reply[0] == '1') return "1-0";
  return reply == "2" ? "0-1" : "1/2-1/2";
}

void TidyNames(ImportHeading& heading) {
  for (std::string* field : {&heading.title, &heading.white, &heading.black, &heading.place, &heading.date}) {
    CollapseBlanks(*field);
  }
  if (heading.white.empty()) heading.white = "Human";
  if (heading.black.empty()) heading.black = "Human";
}

void SettleDate(std::string& title, std::string& date, platform::CalendarDate today) {
  // A date already given is moved into the title and cleared, so every date is read from the
  // title's tail by the same rules.
  if (!date.empty()) {
    if (title.find(date) == std::string::npos) title += " " + date;
    date.clear();
  }
  while (date.empty()) {
    date = DateFromRun(TakeDateRun(title), today);
    std::replace(date.begin(), date.end(), '/', '.');
    std::replace(date.begin(), date.end(), '-', '.');
  }
}

std::string TagSection(const ImportHeading& heading) {
  std::string site = heading.title.empty() ? "?" : heading.title;
  if (!heading.place.empty()) site = heading.place;
  const std::string tags[] = {
      TagPair("Event", "?"),           TagPair("Site", site),          TagPair("Date", heading.date),
      TagPair("Round", "?"),           TagPair("White", heading.white), TagPair("Black", heading.black),
      TagPair("Result", heading.result),
  };
  std::string section;
  for (const std::string& tag : tags) {
    if (!section.empty()) section += "\r\n";
    section += tag;
  }
  return section;
}

PanelTags TagsFromPanel(std::string work) {
  PanelTags panel;
  std::replace(work.begin(), work.end(), ';', ' ');
  CollapseBlanks(work);
  const std::size_t at = work.find("[Result");
  // "[Result \"" is nine characters, so the value's first three characters follow it. "1-0" and
  // "0-1" differ in the third character. "1/2" counts as found but keeps the default draw. A quote
  // among the three, as with "*", counts as not found.
  if (at != std::string::npos && at + 9 + 3 <= work.size()) {
    const std::string value = work.substr(at + 9, 3);
    if (value.find('"') == std::string::npos) {
      panel.resultFound = true;
      if (value[2] == '0') panel.result = "1-0";
      if (value[2] == '1') panel.result = "0-1";
    }
  }
  // The replacement comes first: each "] [" between tags becomes "]", CR LF, "[". Everything after
  // the last ']' is then dropped, which is all of it when there is no ']'.
  ReplaceAllLong("]\r\n[", "] [", work);
  while (!work.empty() && work.back() != ']') work.pop_back();
  panel.tags = std::move(work);
  return panel;
}

bool ReadFreePanel(std::string& work, ImportHeading& heading) {
  // The pattern is the second argument and "" the replacement. The first "1/2-1/2" (else " 1/2"),
  // "1-0" and "0-1" are cut out in that order, so a later match overrides heading.result.
  if (ReplaceFirstLong("", "1/2-1/2", work) || ReplaceFirstLong("", " 1/2", work)) heading.result = "1/2-1/2";
  if (ReplaceFirstLong("", "1-0", work)) heading.result = "1-0";
  if (ReplaceFirstLong("", "0-1", work)) heading.result = "0-1";
  TrimRightBlanks(work);
  const int pairs = ReplaceAllLong("*", "  ", work);
  if (pairs != 1 || work.find('-') == std::string::npos) return false;

  std::replace(work.begin(), work.end(), ';', ' ');
  CollapseBlanks(work);
  // The players split at " - " when present, else at the first '-', and the text after '*' in the
  // Black part is the title. Example: "Player,A - Player,B*Event Name 1996" gives "Player,A",
  // "Player,B" and "Event Name 1996".
  std::size_t split = work.find(" - ");
  std::size_t width = 3;
  if (split == std::string::npos) {
    split = work.find('-');
    width = 1;
  }
  heading.white = work.substr(0, split);
  heading.black = work.substr(split + width);
  if (const std::size_t star = heading.black.find('*'); star != std::string::npos) {
    heading.title = heading.black.substr(star + 1);
    heading.black.resize(star);
  }
  return true;
}

}  // namespace zenthor
