// The pure steps of the CM4000 import: heading, date, panel, score lines,
// annotation marks and move text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/cm4000_heading.h"
#include "exchange/cm4000_score.h"

namespace zenthor {
namespace {

// A fixed day stands in for the current date, so every case below that clears or refuses its date
// settles to the same known string.
constexpr platform::CalendarDate kToday{2026, 3, 7};

// A move line in CM4000's columns: the move in 1-34, the remark from 35, the
// evaluation right-aligned in 43-48, the engine's line from 51.
std::string Line(std::string move, std::string remark = "", std::string score = "", std::string engine = "") {
  // Pads the move to 34 characters so the remark begins in column 35. For example, "  1. e4 ..."
  // (11 characters) gains 23 blanks.
  std::string line = move;
  line.resize(34, ' ');
  line += remark;
  // Only a line carrying a score or an engine line is widened to column 42. A remark longer than
  // eight characters is cut by the resize here. Without a score or engine line, the remark stays
  // whole, as in the "{Book}  x" case further down.
  if (!score.empty() || !engine.empty()) {
    line.resize(42, ' ');
    // Right-aligns the score in six characters, so it ends in column 48. For example, "0.20" gets
    // two leading blanks and fills columns 45 to 48.
    line += std::string(6 - score.size(), ' ') + score;
  }
  // The two blanks after column 48 put the engine's first move in column 51. An engine line with
  // an empty score leaves columns 43 to 48 blank.
  if (!engine.empty()) line += "  " + engine;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// A key counts only as the whole first word after leading blanks. ";Title:Hastings" has no blank
// after the colon, so it does not match, and the match is found at index 3. KeyValue returns the
// rest of the line, keeping its leading blank. A key on the eleventh line is not seen.
TEST(Cm4000HeadingTest, KeysAreWholeFirstWordsOfTheFirstTenLines) {
  std::vector<std::string> lines = {";TitleHastings", ";Title:Hastings", "  ;White: A", ";Title: Leeds"};
  EXPECT_EQ(FindKey(lines, ";Title:"), 3u);
  EXPECT_EQ(FindKey(lines, ";White:"), 2u);
  EXPECT_EQ(KeyValue(";Title: Leeds", ";Title:"), " Leeds");
  EXPECT_EQ(KeyValue(";Date: 1996", ";Date:"), " 1996");
  EXPECT_EQ(KeyValue(";Date:", ";Date:"), "");
  std::vector<std::string> late(10, "x");
  late.push_back(";Black: B");
  EXPECT_FALSE(FindKey(late, ";Black:"));
}

// The panel is read from the lines after the given key line. It holds at most four lines and stops
// at an empty line, at a line beginning with a blank, or at the end of the file.
TEST(Cm4000HeadingTest, FirstPanelIsUpToFourLinesBeforeAnEmptyOrIndentedLine) {
  const std::vector<std::string> lines = {";Date: 1996", "a", "b", "c", "d", "e"};
  EXPECT_EQ(FirstPanel(lines, 0), (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(FirstPanel({";Date:", "a", "", "b"}, 0), (std::vector<std::string>{"a"}));
  EXPECT_EQ(FirstPanel({";Date:", "a", " b"}, 0), (std::vector<std::string>{"a"}));
  EXPECT_TRUE(FirstPanel({";Date:", "", "a"}, 0).empty());
  EXPECT_TRUE(FirstPanel({";Date:"}, 0).empty());
}

TEST(Cm4000HeadingTest, DateRules) {
  const struct {
    const char* title;
    const char* date;
    const char* settledTitle;
    const char* settledDate;
  } cases[] = {
      {"Hastings", "1996.01.05", "Hastings", "1996.01.05"},
      {"Hastings", "05/01/96", "Hastings", "1996.05.01"},
      {"Hastings", "5/01/96", "Hastings", "1996.05.01"},     // a one-digit month gets its zero
      {"Hastings", "05/01/32", "Hastings", "2032.05.01"},    // below "40": this century
      {"Hastings", "5/1/1996", "Hastings", "2026.03.07"},    // not ten characters: cleared, then today
      {"Hastings", "Jan 5 1996", "Hastings Jan 5", "1996.??.??"},
      {"Hastings", "96", "Hastings", "1996"},
      {"Hastings", "5", "Hastings", "2005"},
      {"Hastings", "5/1/96", "Hastings", "2026.03.07"},      // six characters are refused
      {"Hastings", "", "Hastings", "2026.03.07"},
      {"Hastings 1996", "1996", "Hastings", "1996.??.??"},   // already in the title
      {"Hastings 1996-01-05", "", "Hastings", "1996.01.05"},
      {"Open 12/1/96 1995", "", "Open 12/1/96", "1995.??.??"},
      {"Open 1995 5/1/96", "", "Open", "1995.??.??"},         // the refused run goes, the next one counts
      {"", "", "", "2026.03.07"},
  };
  // SettleDate rewrites both the title and the date in place. Each case therefore starts from
  // fresh copies.
  for (const auto& c : cases) {
    std::string title = c.title;
    std::string date = c.date;
    SettleDate(title, date, kToday);
    EXPECT_EQ(title, c.settledTitle) << c.title << " / " << c.date;
    EXPECT_EQ(date, c.settledDate) << c.title << " / " << c.date;
  }
}

// Which side won depends on the column of the "++" mate sign. Column 20 and below means White;
// column 21 and above means Black. Only the last six lines are searched, and the lowest "++" found
// decides.
TEST(Cm4000HeadingTest, WinnerFromTheLowestMateSignInTheLastSixLines) {
  const std::string white = std::string(14, ' ') + "++";     // "++" at column 15
  const std::string black = std::string(24, ' ') + "++";     // at column 25
  EXPECT_EQ(ResultFromScore({"a", white, "b"}), "1-0");
  EXPECT_EQ(ResultFromScore({"a", black}), "0-1");
  EXPECT_EQ(ResultFromScore({std::string(19, ' ') + "++"}), "1-0");  // column 20
  EXPECT_EQ(ResultFromScore({std::string(20, ' ') + "++"}), "0-1");  // column 21
  EXPECT_EQ(ResultFromScore({white, black}), "0-1");                          // the lowest decides
  EXPECT_EQ(ResultFromScore({white, "1", "2", "3", "4", "5", "6"}), "");     // seven lines up
  EXPECT_EQ(ResultFromScore({"no mate here"}), "");
}

// Any reply beginning with '1' gives White the win, and so does an empty reply. A "2", even after
// a leading blank, gives Black the win. Anything else, including "22" and "0", is a draw.
TEST(Cm4000HeadingTest, RepliesToWhoWon) {
  const struct {
    const char* reply;
    const char* result;
  } cases[] = {{"", "1-0"}, {"1", "1-0"}, {"12", "1-0"}, {" 2", "0-1"}, {"2", "0-1"},
               {"22", "1/2-1/2"}, {"3", "1/2-1/2"}, {"x", "1/2-1/2"}, {"0", "1/2-1/2"}};
  for (const auto& c : cases) EXPECT_EQ(ResultFromReply(c.reply), c.result) << c.reply;
}

// The seven tags are joined by CRLF with no break after the last one. Event and Round are always
// "?". Site takes the place if there is one, then the title, then "?".
TEST(Cm4000HeadingTest, TagSectionHoldsTheSevenTagsPlaceBeforeTitle) {
  ImportHeading heading{"Hastings", "Smith, J.", "Jones, K.", "", "1996.01.05", "1-0"};
  EXPECT_EQ(TagSection(heading),
            "[Event \"?\"]\r\n[Site \"Hastings\"]\r\n[Date \"1996.01.05\"]\r\n[Round \"?\"]\r\n"
            "[White \"Smith, J.\"]\r\n[Black \"Jones, K.\"]\r\n[Result \"1-0\"]");
  heading.place = "Leeds";
  EXPECT_NE(TagSection(heading).find("[Site \"Leeds\"]"), std::string::npos);
  heading.place.clear();
  heading.title.clear();
  EXPECT_NE(TagSection(heading).find("[Site \"?\"]"), std::string::npos);
  // Long names are kept whole: the section is not cut at 255 characters.
  heading.white = std::string(80, 'W');
  heading.black = std::string(80, 'B');
  heading.title = std::string(80, 'T');
  const std::string tags = TagSection(heading);
  EXPECT_GT(tags.size(), 255u);
  EXPECT_TRUE(tags.ends_with("[Result \"1-0\"]"));
}

// Leading and trailing blanks are trimmed, and inner runs of blanks shrink to one. This applies to
// every field, the date included. An empty White name becomes "Human".
TEST(Cm4000HeadingTest, NamesCollapsedAndEmptyOnesAreHuman) {
  ImportHeading heading{"  Hastings  Open ", "", "  Jones,   K. ", " Leeds ", " 96 ", ""};
  TidyNames(heading);
  EXPECT_EQ(heading.title, "Hastings Open");
  EXPECT_EQ(heading.white, "Human");
  EXPECT_EQ(heading.black, "Jones, K.");
  EXPECT_EQ(heading.place, "Leeds");
  EXPECT_EQ(heading.date, "96");
}

// In the expected form, two names are joined by "-" (with or without blanks around it). A double
// blank separates the names from the title. An optional result may end the text, and a bare "1/2"
// widens to "1/2-1/2". Semicolons are dropped, which leaves the title's leading blank in the last
// case.
TEST(Cm4000PanelTest, FreePanelOfTheExpectedForm) {
  const struct {
    const char* work;
    const char* white;
    const char* black;
    const char* title;
    const char* result;
  } cases[] = {
      {"Player,A - Player,B  Event Name 1996 ", "Player,A", "Player,B", "Event Name 1996", ""},
      {"Kasp-Short  London 1993 1-0 ", "Kasp", "Short", "London 1993", "1-0"},
      {"A - B  Open 1996 0-1 ", "A", "B", "Open 1996", "0-1"},
      {"A - B  Open 1996 1/2 ", "A", "B", "Open 1996", "1/2-1/2"},
      {"A - B  Open 1996 1/2-1/2 ", "A", "B", "Open 1996", "1/2-1/2"},
      {";A - B  ;Open 1996 ", "A", "B", " Open 1996", ""},  // collapsed with the other names later
  };
  for (const auto& c : cases) {
    std::string work = c.work;
    ImportHeading heading;
    ASSERT_TRUE(ReadFreePanel(work, heading)) << c.work;
    EXPECT_EQ(heading.white, c.white) << c.work;
    EXPECT_EQ(heading.black, c.black) << c.work;
    EXPECT_EQ(heading.title, c.title) << c.work;
    EXPECT_EQ(heading.result, c.result) << c.work;
  }
}

// When the form does not match, ReadFreePanel returns false. It rewrites the work text so that
// each pair of blanks becomes one '*' and the trailing blank goes. "A    B " thus becomes "A**B".
TEST(Cm4000PanelTest, FreePanelOfAnotherFormKeepsItsTextWithStars) {
  const struct {
    const char* work;
    const char* left;
  } cases[] = {
      {"Player,A - Player,B Event Name 1996 ", "Player,A - Player,B Event Name 1996"},  // no double blank
      {"A - B  Open  1996 ", "A - B*Open*1996"},                                          // two double blanks
      {"Smith  Jones ", "Smith*Jones"},                                                   // no "-"
      {"A    B ", "A**B"},
  };
  for (const auto& c : cases) {
    std::string work = c.work;
    ImportHeading heading;
    EXPECT_FALSE(ReadFreePanel(work, heading)) << c.work;
    EXPECT_EQ(work, c.left) << c.work;
  }
}

// Each ';'-separated bracketed pair becomes one tag line, and the lines are joined by CRLF. A
// Result of "1-0", "0-1" or "1/2-1/2" is taken and flagged as found. Any other result, or none,
// leaves "1/2-1/2" unflagged. A pair left unclosed at the end is dropped.
TEST(Cm4000PanelTest, PanelHoldingATagSection) {
  const struct {
    const char* work;
    const char* tags;
    const char* result;
    bool found;
  } cases[] = {
      {";[Event \"Club\"] ;[Result \"0-1\"] ;",
       "[Event \"Club\"]\r\n[Result \"0-1\"]", "0-1", true},
      {";[Event \"Club\"] ;[Result \"1-0\"] ", "[Event \"Club\"]\r\n[Result \"1-0\"]", "1-0", true},
      {";[Event \"Club\"] ;[Result \"1/2-1/2\"] ", "[Event \"Club\"]\r\n[Result \"1/2-1/2\"]", "1/2-1/2", true},
      {";[Event \"Club\"] ;[Result \"*\"] ", "[Event \"Club\"]\r\n[Result \"*\"]", "1/2-1/2", false},
      {";[Event \"Club\"] ;[White \"A\"] ", "[Event \"Club\"]\r\n[White \"A\"]", "1/2-1/2", false},
      {";[Event \"Club\"] ;[Result \"1-", "[Event \"Club\"]", "1/2-1/2", false},
  };
  for (const auto& c : cases) {
    const PanelTags panel = TagsFromPanel(c.work);
    EXPECT_EQ(panel.tags, c.tags) << c.work;
    EXPECT_EQ(panel.result, c.result) << c.work;
    EXPECT_EQ(panel.resultFound, c.found) << c.work;
  }
}

// Gathering starts from the date line (index 1). Lines before the first empty one after it are
// skipped, and a line of blanks counts as empty. After that, only lines holding a move are kept.
// The ";Book" remark-only line is dropped, which leaves three lines.
TEST(Cm4000ScoreTest, GatheringKeepsLinesWithAMoveAfterTheFirstEmptyLine) {
  const std::vector<std::string> file = {
      ";Title: T", ";Date: 1996", "panel", "   ", Line("  1. e4"), "", std::string(34, ' ') + ";Book",
      Line("  1. ... e5"), "", Line("  2. Nf3")};
  const GatheredScore score = GatherMoveLines(file, 1);
  ASSERT_EQ(score.lines.size(), 3u);
  EXPECT_EQ(score.lines[1].text, "  1. ... e5");
  EXPECT_FALSE(score.annotated);
  // A White move followed by "..." marks the score as annotated. Black's "1. ... e5" form alone
  // does not.
  EXPECT_TRUE(GatherMoveLines({";Date:", "", "  1. e4 ...", "  1. ... e5"}, 0).annotated);
  EXPECT_TRUE(GatherMoveLines({";Date:", "  1. e4"}, 0).lines.empty());  // no empty line: no score
}

// The last gathered line is dropped only if it is a bare move number. That means a period in
// column 6, optionally followed by "...", and nothing in column 21.
TEST(Cm4000ScoreTest, OnlyAMoveNumberWithoutAMoveIsDroppedAtTheEnd) {
  const struct {
    const char* last;
    bool dropped;
  } cases[] = {
      {"   32.", true},
      {"   32. ...", true},
      {"    7.", true},
      {"   31.Qh5#", false},          // White's last move: kept
      {"   31. Qh5#", false},
      {"   31. ... Kg8", false},
      {"  32.", false},                // "." not in column 6
      {"   32.              x", false},  // something in column 21
  };
  for (const auto& c : cases) {
    const GatheredScore score = GatherMoveLines({";Date:", "", "  1. e4", c.last}, 0);
    EXPECT_EQ(score.lines.size(), c.dropped ? 1u : 2u) << c.last;
  }
}

// LineScore reads columns 43 to 48 in thousandths, so "1.25" gives 1250. Digits past the third
// decimal are cut, so "1.2345" gives 1234. Readings whose size is below 1.00 come back as 0. Text
// that is not a number gives 0 and adds one to notNumbers. An empty field gives 0 without
// counting.
TEST(Cm4000ScoreTest, LineScoreReadsColumns43To48) {
  const struct {
    const char* score;
    Evaluation value;
    int notNumbers;
  } cases[] = {{"1.25", 1250, 0}, {"-1.25", -1250, 0}, {"+3", 3000, 0}, {"0.99", 0, 0}, {"-0.99", 0, 0},
               {"1.00", 1000, 0}, {"1.2345", 1234, 0}, {"", 0, 0}, {"mate", 0, 1}, {"1.2.3", 0, 1},
               {"-", 0, 1}, {"1 2", 0, 1}};
  for (const auto& c : cases) {
    ScoreReader scores;
    EXPECT_EQ(scores.LineScore(Line("  1. e4 ...", ";Score:", c.score, "e5")), c.value) << c.score;
    EXPECT_EQ(scores.notNumbers, c.notNumbers) << c.score;
  }
  ScoreReader scores;
  // "  1. e4" ends long before column 43, so there is nothing to read and no error is counted.
  EXPECT_EQ(scores.LineScore("  1. e4"), 0);  // a short line has no evaluation
}

// The move is compared with the engine line's whole first word. "Nf3x" therefore does not match
// "Nf3".
TEST(Cm4000ScoreTest, PlayedBestMoveComparesTheMoveWithTheEnginesFirst) {
  EXPECT_TRUE(PlayedBestMove(Line("  5. Nf3 ...", ";Score:", "0.20", "Nf3 Nc6")));
  EXPECT_FALSE(PlayedBestMove(Line("  5. Nf3 ...", ";Score:", "0.20", "Bc4 Nc6")));
  EXPECT_FALSE(PlayedBestMove(Line("  5. Nf3 ...", ";Score:", "0.20", "Nf3x")));
}

// Three lines whose evaluations are a, b and c (b on the line marked), the
// first and second lines' moves the engine's choice or not.
MoveLines Swing(const char* a, bool bestBefore, const char* b, bool bestNow, const char* c) {
  // The move of each of the first two lines is or is not the engine's first word, as the flags
  // choose. That is what PlayedBestMove tests. The third line's move is always the engine's
  // choice.
  return {
      {Line("    9. Bd3 ...", ";Score:", a, bestBefore ? "Bd3 Nc6" : "Be2 Nc6"), ' '},
      {Line("    9. Nc6 ...", ";Score:", b, bestNow ? "Nc6 O-O" : "Nd7 O-O"), ' '},
      {Line("   10. O-O ...", ";Score:", c, "O-O Be7"), ' '},
  };
}

TEST(Cm4000ScoreTest, MarkSwingsTable) {
  // before = -a, after = b, following = -c; the next move fails when
  // after > following + 1.0.
  const struct {
    const char* a;
    bool bestBefore;
    const char* b;
    bool bestNow;
    const char* c;
    char markBefore;
    char markNow;
  } cases[] = {
      // before < after
      {"2.00", true, "1.00", true, "0.00", ' ', ' '},
      {"2.00", true, "1.00", false, "0.00", ' ', ' '},    // next move does not fail
      {"2.00", true, "1.00", false, "2.00", ' ', '-'},    // following -2.0: fails
      {"2.00", false, "1.00", true, "2.00", '-', ' '},
      {"2.00", false, "1.00", false, "0.00", '-', ' '},
      {"2.00", false, "1.00", false, "2.00", '-', '-'},
      // before >= after
      {"-2.00", true, "0.50", true, "0.00", ' ', ' '},
      {"-2.00", true, "0.50", false, "0.00", ' ', '-'},
      {"-2.00", false, "0.50", true, "0.00", '+', ' '},
      {"-2.00", false, "0.50", false, "0.00", ' ', '-'},
      // a change of exactly 1.0, or of 0.99 read as 0, marks nothing
      {"-2.00", false, "1.00", false, "0.00", ' ', ' '},
      {"-1.00", false, "0.99", false, "0.00", ' ', ' '},
  };
  for (const auto& c : cases) {
    MoveLines lines = Swing(c.a, c.bestBefore, c.b, c.bestNow, c.c);
    ScoreReader scores;
    MarkSwings(lines, 2, scores);
    EXPECT_EQ(lines[0].mark, c.markBefore) << c.a << " " << c.b << " " << c.c << " " << c.bestBefore << c.bestNow;
    EXPECT_EQ(lines[1].mark, c.markNow) << c.a << " " << c.b << " " << c.c << " " << c.bestBefore << c.bestNow;
    // The following line only supplies the third reading in each case and is never marked.
    EXPECT_EQ(lines[2].mark, ' ');
  }
  // "when unmarked": a mark already on the line before stays.
  MoveLines lines = Swing("2.00", false, "1.00", true, "2.00");
  // A level mark already on the line before must survive MarkSwings. Without it, this case would
  // give that line a '-'.
  lines[0].mark = '1';
  ScoreReader scores;
  MarkSwings(lines, 2, scores);
  EXPECT_EQ(lines[0].mark, '1');
}

// Each advantage level is marked on the first unmarked line whose reading reaches it: 1.50 gives
// '1', 2.10 gives '2', 3.60 gives '3'. 2.90 and 4.00 reach no new level and stay blank.
TEST(Cm4000ScoreTest, AdvantageLevelsRiseThroughThresholds) {
  const char* scores[] = {"0.50", "1.20", "1.50", "2.10", "2.90", "3.60", "4.00", "1.00"};
  MoveLines lines;
  for (const char* s : scores) lines.push_back({Line("  9. Bd3 ...", ";Score:", s, "Bd3"), ' '});
  lines[1].mark = '-';  // marked lines are passed over
  ScoreReader reader;
  MarkAdvantageLevels(lines, reader);
  std::string marks;
  for (const MoveLine& line : lines) marks += line.mark;
  EXPECT_EQ(marks, " -12 3  ");
  // The last line never gets a level; a short line neither.
  MoveLines last = {{"  1. e4 ...", ' '}, {Line("  1. ... e5", ";Score:", "3.00", "d4"), ' '}};
  MarkAdvantageLevels(last, reader);
  EXPECT_EQ(last[0].mark, ' ');
  EXPECT_EQ(last[1].mark, ' ');
}

// Marks '-' and '*' add the engine line in parentheses, cut to five moves. '+' adds '!'. '1', '2'
// and '3' add an advantage symbol, mirrored when the line is Black's.
TEST(Cm4000ScoreTest, ApplyMarksWritesEachMarkInPgn) {
  const std::string engine = "Nf3 Nc6 Bb5 a6 Ba4 Nf6";
  const struct {
    std::string line;
    char mark;
    bool oddLine;
    const char* result;
  } cases[] = {
      {Line("  7. Bd3 ...", ";Score:", "1.50", engine), ' ', true, "7.Bd3"},
      {Line("  7. Bd3 ...", ";Score:", "1.50", engine), '-', true, "7.Bd3 (Nf3 Nc6 Bb5 a6 Ba4)"},
      {Line("  7. ... Nc6", ";Score:", "1.50", engine), '*', false, "7. Nc6 (Nf3 Nc6 Bb5 a6 Ba4)"},
      {Line("  7. Bd3 ...", ";Score:", "1.50", engine), '+', true, "7.Bd3!"},
      {Line("  7. ... Nc6", ";Score:", "1.50", engine), '+', false, "7. Nc6!"},
      {Line("  7. Bd3 ...", ";Score:", "1.50", engine), '1', true, "7.Bd3 {+/=}"},
      {Line("  7. ... Nc6", ";Score:", "1.50", engine), '1', false, "7. Nc6 {=/+}"},
      {Line("  7. Bd3 ...", ";Score:", "2.50", engine), '2', true, "7.Bd3 {+/-}"},
      {Line("  7. ... Nc6", ";Score:", "2.50", engine), '2', false, "7. Nc6 {-/+}"},
      {Line("  7. Bd3 ...", ";Score:", "4.00", engine), '3', true, "7.Bd3 {+-}"},
      {Line("  7. ... Nc6", ";Score:", "4.00", engine), '3', false, "7. Nc6 {-+}"},
      {Line("  7. Bd3 ...", ";Book", "", ""), ' ', true, "7.Bd3 ;Book"},          // short: not cut
      {Line("  7. Bd3 ...", "{Book}  x", "", ""), ' ', true, "7.Bd3 {Book} x"},   // a book comment stays
      // A long book line stays whole, with its swing mark in the mark column.
      {Line("  7. ... e5", "{Book}", "0.30", "Nc6 d4"), '-', false, "7. e5 {Book} - 0.30 Nc6 d4"},
      {Line("  7. Bd3 ...", "{Book}", "0.30", "Nc6 d4"), '+', true, "7.Bd3 {Book} + 0.30 Nc6 d4"},
      {Line("  7. Bd3 ...", "{Book}", "0.30", "Nc6 d4"), '1', true, "7.Bd3 {Book} 0.30 Nc6 d4"},
  };
  for (const auto& c : cases) {
    MoveLines lines;
    // A Black line is written after a White line, so the case's line is not the only one in the
    // list. Its result is read from the back.
    if (!c.oddLine) lines.push_back({"  7. Bd3 ...", ' '});
    lines.push_back({c.line, c.mark});
    ApplyMarks(lines);
    EXPECT_EQ(lines.back().text, c.result) << c.line << " mark " << c.mark;
  }
}

TEST(Cm4000ScoreTest, AnnotationStepsOnAScore) {
  MoveLines lines = {
      {Line("  1. e4 ...", ";Book"), ' '},
      {Line("  1. ... e5", ";Book"), ' '},
      {Line("  2. Nf3 ...", ";Book."), ' '},
      {Line("  2. ... d6", ";Score:", "0.40", "Nc6 Bb5"), ' '},
      {Line("  3. Bc4 ...", ";Score:", "0.30", "d4 exd4"), ' '},
      {Line("  3. ... Bg4", ";Score:", "-2.10", "Nc6 c3"), ' '},   // a bad move: record 2
      {Line("  4. Nc3 ...", ";Score:", "0.20", "Bxf7+ Kxf7"), ' '},  // missed the win
      {Line("  4. ... g6", ";Score:", "1.00", "Nc6 h3"), ' '},
      {Line("  5. Nxe5 ...", ";Score:", "2.80", "Nxe5"), ' '},
      {Line("  5. ... Bxd1", ";Score:", "3.00", "dxe5 Qe2"), ' '},
      {Line("  6. Bxf7+ ...", ";Score:", "1.00", "Bxf7+ Ke7"), ' '},
      {Line("  6. ... Ke7", ";Score:", "9.00", "Nd5++"), ' '},
      {Line("  7. Nd5++", ";Score:", "9.00", "++"), ' '},
  };
  ScoreReader scores;
  AnnotateMoveLines(lines, scores);
  std::vector<std::string> texts;
  for (const MoveLine& line : lines) texts.push_back(line.text);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "1.e4", "1. e5", "2.Nf3 {Book}", "2. d6", "3.Bc4", "3. Bg4 (Nc6 c3)", "4.Nc3",
                       "4. g6 (Nc6 h3)", "5.Nxe5 {+/-}", "5. Bxd1 (dxe5 Qe2)", "6.Bxf7+", "6. Ke7 (Nd5++)",
                       "7.Nd5++ (++)"}))
      << ::testing::PrintToString(texts);
  // Every score in this sample is a number, so nothing is counted as unreadable.
  EXPECT_EQ(scores.notNumbers, 0);
}

// Only the move survives. Leading blanks and tabs go, White's number is glued to its move, and
// inner blanks collapse. Black's "..." goes but its blank after the number stays, as in "1. e5".
TEST(Cm4000ScoreTest, PlainLinesKeepTheMoveOnly) {
  const struct {
    std::string line;
    const char* plain;
  } cases[] = {
      {Line("  1. e4 ...", ";Book"), "1.e4"},
      {Line("  1. ... e5", ";Score:", "0.30", "Nf3"), "1. e5"},
      {"  12.  Nf3   Nc6", "12.Nf3 Nc6"},
      {"\t3. c4", "3.c4"},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainMoveLine(c.line), c.plain) << c.line;
}

TEST(Cm4000ScoreTest, MoveTextBreaksOnlyAfterEvenLines) {
  MoveLines lines;
  for (int i = 1; i <= 20; ++i) lines.push_back({std::string(i % 2 == 1 ? "123456789.Bxf7+" : "Kxf7"), ' '});
  const std::string text = BuildMoveText(lines, "1-0");
  // 21 characters a pair: after three pairs the next two would reach column 84.
  std::vector<std::size_t> lengths;
  std::size_t start = 0;
  // Measures each line between CRLF breaks, with its trailing blank counted. Three pairs make 63
  // characters.
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
    lengths.push_back(at - start);
    EXPECT_EQ(text.substr(at - 5, 5), "Kxf7 ") << "a break after an even line only";
    start = at + 2;
  }
  EXPECT_EQ(lengths, (std::vector<std::size_t>{63, 63, 63}));
  EXPECT_EQ(text.substr(start), "123456789.Bxf7+ Kxf7 1-0");
  // The last lines: the lookahead shrinks to what is left.
  EXPECT_EQ(BuildMoveText({{std::string(70, 'a'), ' '}, {"b", ' '}}, "0-1"), std::string(70, 'a') + " b 0-1");
  EXPECT_EQ(BuildMoveText({{std::string(74, 'a'), ' '}, {"bb", ' '}}, "0-1"),
            std::string(74, 'a') + " bb \r\n0-1");
}

}  // namespace
}  // namespace zenthor
