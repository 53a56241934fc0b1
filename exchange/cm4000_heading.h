// The heading of a CM4000 text export turned into a PGN tag section: the
// heading lines ";Title:", ";White:", ";Black:", ";Place:" and ";Date:", or
// the first panel of CM4000's annotation window that may follow the date
// line, the winner, and a date in PGN form.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"

namespace zenthor {

// What the tag section is built from.
struct ImportHeading {
  std::string title;   // the Site tag, unless place is given
  std::string white;
  std::string black;
  std::string place;
  std::string date;
  std::string result;  // "1-0", "0-1", "1/2-1/2" or empty while not known
};

// Heading keys are looked for in the first lines only.
inline constexpr std::size_t kHeadingLines = 10;

// The index of the first of the first kHeadingLines lines whose first word is
// key exactly.
std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, std::string_view key);

// The value of a heading line: the text after its key (";Date:" is one
// character shorter than the other keys).
std::string KeyValue(std::string_view line, std::string_view key);

// The first panel: up to four lines right after the date line, none empty
// or beginning with a blank; empty when the line after the date line is one.
std::vector<std::string> FirstPanel(const std::vector<std::string>& lines, std::size_t dateLine);

// The winner a "++" shows in the last six lines: "1-0" when the lowest such
// line has it at column 20 or before, "0-1" when later; empty without one.
std::string ResultFromScore(const std::vector<std::string>& lines);

// The result a reply to " Who won?" chooses: empty or beginning with "1"
// White, exactly "2" Black, anything else a draw.
std::string ResultFromReply(std::string reply);

// Names with their blanks collapsed; an empty White or Black is "Human".
void TidyNames(ImportHeading& heading);

// Settles the date: a date not yet in the title is appended to it, then the
// trailing digits, "-", "." and "/" of the title are taken as the date (and
// removed from the title) until one gives a usable date ("1996.01.05",
// "1996.??.??"); when the title has none left, today's date.
void SettleDate(std::string& title, std::string& date, platform::CalendarDate today);

// The seven tags (Event, Site, Date, Round, White, Black, Result) joined by
// CR LF, without a line end after the last. An empty title is "?", and a
// place stands for the title.
std::string TagSection(const ImportHeading& heading);

// A first panel that holds a PGN tag section (";[Event ..."): the tags one
// per line, and the result its Result tag gives.
struct PanelTags {
  std::string tags;
  std::string result = "1/2-1/2";
  bool resultFound = false;  // false: the draw is a guess
};
PanelTags TagsFromPanel(std::string work);

// A first panel of free text: the results it names are taken out of it into
// heading.result, and runs of two blanks become "*". True when the panel
// has the expected form "Player,A - Player,B" and "Event Name 1996" on the
// next line: white, black and title are then set. Otherwise work keeps the
// text with its "*" marks.
bool ReadFreePanel(std::string& work, ImportHeading& heading);

}  // namespace zenthor
