/*
 * Tests how PlanDiagrams picks the half-moves that get a board and the half-moves that end a row
 * of boards, both on fixed cases and across a sweep of sizes. They also test how half-moves turn
 * into labels such as "12b" and back, and how a typed "key=value" answer sets DiagramOptions. In
 * each keyword case, ApplyDiagramKeyword runs first and CheckDiagramOptions then clamps the
 * result. DiagramOptionLines and DiagramPreviewLines render the options and the planned boards as
 * text.
 */
#include "output/diagram_plan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zenthor {
namespace {

// Lists the indices whose flag is set, in ascending order, across 0..MaxHalfMoves. A mark on index
// 0 would therefore show up in the list too.
std::vector<int> Marked(const std::array<bool, MaxHalfMoves + 1>& marks) {
  std::vector<int> halfMoves;
  for (int k = 0; k <= MaxHalfMoves; ++k) {
    if (marks[static_cast<std::size_t>(k)]) halfMoves.push_back(k);
  }
  return halfMoves;
}

// hb is boards per row and vb is rows. An empty diagrams list means the case checks only the
// number of boards (see the branch below).
struct PlanCase {
  const char* what;
  int start, finish, hb, vb;
  bool even;
  std::vector<int> diagrams;
  std::vector<int> rowEnds;
};

// In "spread exactly", 1..40 with 4x5 = 20 boards moves in steps of 2, with one step of 3 (19 to
// 22) so the last board lands on 40, and every 4th board ends a row. In "equal steps", every step
// is 3, giving 14 boards and a last row of two. In the case with hb=0 and vb=-4, the plan behaves
// as one board on the finish.
TEST(PlanDiagramsTest, ChoosesTheBoardsAndRowEnds) {
  const PlanCase cases[] = {
      {"spread exactly", 1, 40, 4, 5, false,
       {1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 22, 24, 26, 28, 30, 32, 34, 36, 38, 40}, {7, 15, 24, 32, 40}},
      {"equal steps", 1, 40, 4, 5, true, {1, 4, 7, 10, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40}, {10, 22, 34, 40}},
      {"start is finish", 12, 12, 4, 5, false, {12}, {12}},
      {"start is finish, equal steps", 12, 12, 4, 5, true, {12}, {12}},
      {"one board", 1, 40, 1, 1, false, {40}, {40}},
      {"steps of one", 1, 10, 4, 5, false, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {4, 8, 10}},
      {"a half goes to the even half-move", 1, 8, 7, 1, false, {1, 2, 3, 4, 6, 7, 8}, {8}},
      {"a half goes to the even half-move, odd start", 2, 9, 7, 1, false, {2, 3, 4, 6, 7, 8, 9}, {9}},
      {"more boards than half-moves", 1, 5, 18, 999, false, {1, 2, 3, 4, 5}, {5}},
      {"one column", 10, 20, 1, 3, false, {10, 15, 20}, {10, 15, 20}},
      {"boards and rows forced to at least one", 3, 30, 0, -4, false, {30}, {30}},
      {"the whole model", 1, 400, 18, 999, false, {}, {}},  // checked below
  };
  for (const PlanCase& c : cases) {
    DiagramOptions options;
    options.start = c.start;
    options.finish = c.finish;
    options.hb = c.hb;
    options.vb = c.vb;
    options.evenIncrement = c.even;
    const DiagramPlan plan = PlanDiagrams(options);
    // The whole-model case asks for 18 x 999 boards over 400 half-moves, so every half-move gets a
    // board.
    if (c.diagrams.empty()) {
      EXPECT_EQ(Marked(plan.diagram).size(), 400u) << c.what;
      continue;
    }
    EXPECT_EQ(Marked(plan.diagram), c.diagrams) << c.what;
    EXPECT_EQ(Marked(plan.rowEnd), c.rowEnds) << c.what;
  }
}

// With start 1 there are finish half-moves to choose from. So the count is min(hb*vb, finish), the
// last board is always the finish, and the first is 1 unless a single board sits on the finish.
TEST(PlanDiagramsTest, SpreadBoardsNumberExactlyBoardsTimesRows) {
  for (int finish = 2; finish <= 400; finish += 7) {
    for (int hb = 1; hb <= 6; ++hb) {
      for (int vb = 1; vb <= 4; ++vb) {
        DiagramOptions options;
        options.start = 1;
        options.finish = finish;
        options.hb = hb;
        options.vb = vb;
        const std::vector<int> boards = Marked(PlanDiagrams(options).diagram);
        const std::size_t expected = std::min(hb * vb, finish);
        ASSERT_EQ(boards.size(), expected) << finish << " " << hb << " " << vb;
        EXPECT_EQ(boards.back(), finish);
        EXPECT_EQ(boards.front(), hb * vb == 1 ? finish : 1);
      }
    }
  }
}

// Half-move n is labelled with move (n+1)/2, "w" when n is odd and "b" when it is even, so 23
// gives "12w" and 0 gives "0b".
TEST(DiagramMoveLabelTest, ParsesAndWritesLabels) {
  EXPECT_EQ(MoveLabel(1), "1w");
  EXPECT_EQ(MoveLabel(2), "1b");
  EXPECT_EQ(MoveLabel(23), "12w");
  EXPECT_EQ(MoveLabel(400), "200b");
  EXPECT_EQ(MoveLabel(0), "0b");

  struct LabelCase {
    const char* text;
    int sheet;   // ParseMoveLabel
    int single;  // ParseSingleMoveAnswer
  };
  // ParseMoveLabel gives 2m-1 for white and 2m for black, so "12" gives 23 and "-3" gives -7. It
  // gives -1 for text it cannot read. ParseSingleMoveAnswer turns a negative result positive (-7
  // gives 7) and raises anything below 1 to 1.
  const LabelCase cases[] = {
      {"12", 23, 23},  {"12w", 23, 23}, {"12W", 23, 23},  {"w12", 23, 23},     {"12b", 24, 24},
      {"12B", 24, 24}, {"b12", 24, 24}, {" 12b ", 24, 24}, {"b", 0, 1},        {"w", -1, 1},
      {"0", -1, 1},    {"1", 1, 1},     {"1b", 2, 2},     {"-3", -7, 7},       {"-3b", -6, 6},
      {"bb", 0, 1},    {"x9", -1, 1},   {"", -1, 1},      {"99999999", 199999997, 199999997},
      {"99999999999", -1, 1},  // too large for a number: 0
  };
  for (const LabelCase& c : cases) {
    EXPECT_EQ(ParseMoveLabel(c.text), c.sheet) << c.text;
    EXPECT_EQ(ParseSingleMoveAnswer(c.text), c.single) << c.text;
  }
}

// Per the cases, a key's first letter must sit at the start, with "=" as the third character.
// Out-of-range values are clamped rather than rejected: hb to 1..18, sb to 0..80, vb to at most
// 999, fm to at most 400 half-moves and at least 1.
TEST(DiagramKeywordTest, KeywordsSetOptionsOrNameTheFault) {
  struct KeywordCase {
    const char* answer;
    const char* error;
    const char* shownAfterCheck;  // the first five option values, "sm fm hb sb vb ei ef"
  };
  const KeywordCase cases[] = {
      {"sm=12b", "", "24 40 4 3 5 N E"},
      {"SX=5", "", "9 40 4 3 5 N E"},  // only the first letter counts
      {"  fm = 7", "Invalid keyword (no \"=\" in position 3", "1 40 4 3 5 N E"},
      {"s=5", "Invalid keyword (no \"=\" in position 3", "1 40 4 3 5 N E"},
      {"hb", "Invalid keyword (no \"=\" in position 3", "1 40 4 3 5 N E"},
      {"hb=", "No data following keyword", "1 40 4 3 5 N E"},
      {"hb=abc", "", "1 40 1 3 5 N E"},
      {"hb=25", "", "1 40 18 3 5 N E"},
      {"sb=0", "", "1 40 4 0 5 N E"},  // not the start
      {"sb=81", "", "1 40 4 80 5 N E"},
      {"vb=123456", "", "1 40 4 3 999 N E"},
      {"vb=12345", "", "1 40 4 3 999 N E"},
      {"vb= 12", "", "1 40 4 3 12 N E"},
      {"ei=y", "", "1 40 4 3 5 Y E"},
      {"ei=x", "", "1 40 4 3 5 Y E"},
      {"ei=no", "", "1 40 4 3 5 N E"},
      {"ef=f", "", "1 40 4 3 5 N F"},
      {"ef=x", "", "1 40 4 3 5 N E"},
      {"ex=f", "", "1 40 4 3 5 Y E"},  // an "e" key other than ef is ei
      {"fm=900", "", "1 400 4 3 5 N E"},
      {"fm=0", "", "1 1 4 3 5 N E"},
      {"sm=30", "", "59 59 4 3 5 N E"},  // the finish rises to the start
      {"sm=0", "", "1 40 4 3 5 N E"},
      {"xx=?", "Unrecognized keyword", "1 40 4 3 5 N E"},
      {"9f=f", "", "1 40 4 3 5 N F"},  // the inner name of ef= works as well
  };
  for (const KeywordCase& c : cases) {
    // Each case starts from the defaults for a 40-half-move game, so a refused answer shows "1 40
    // 4 3 5 N E".
    DiagramOptions options = DefaultDiagramOptions(40);
    EXPECT_EQ(ApplyDiagramKeyword(c.answer, options), c.error) << c.answer;
    // The check runs even after an error, so each expected string shows the values after clamping.
    // For example, "sm=30" sets start 59 and raises the finish to match.
    CheckDiagramOptions(options);
    const std::string shown = std::to_string(options.start) + " " + std::to_string(options.finish) + " " +
                              std::to_string(options.hb) + " " + std::to_string(options.sb) + " " +
                              std::to_string(options.vb) + " " + (options.evenIncrement ? "Y" : "N") + " " +
                              (options.figurine ? "F" : "E");
    EXPECT_EQ(shown, c.shownAfterCheck) << c.answer;
  }
}

// The default plan boards half-moves 1, 3, ..., 19, 22, ..., 40. Their labels read 1w..10w, then
// 11b..20b, one row of four per line, each prefixed with the row number.
TEST(DiagramPreviewTest, ShowsOptionsAndLabelsByRow) {
  DiagramOptions options = DefaultDiagramOptions(40);
  EXPECT_EQ(DiagramOptionLines(options), (std::vector<std::string>{
                                             "        Start Move : sm=1w",
                                             "       Finish Move : fm=20b",
                                             " Horizontal Boards : hb=4  1 to 18",
                                             "    Spaces between : sb=3  0 to 80",
                                             "   Vertical Boards : vb=5  1 to 999",
                                             "    Even Increment : ei=N  Y/N",
                                             "  English/Figurine : ef=E  E/F",
                                         }));
  EXPECT_EQ(DiagramPreviewLines(options, PlanDiagrams(options)), (std::vector<std::string>{
                                                                     "  1. 1w     2w     3w     4w     ",
                                                                     "  2. 5w     6w     7w     8w     ",
                                                                     "  3. 9w     10w    11b    12b    ",
                                                                     "  4. 13b    14b    15b    16b    ",
                                                                     "  5. 17b    18b    19b    20b    ",
                                                                 }));
  // Three boards on one row from 199 to 400 in equal steps land on 199, 300 and 400, labelled
  // 100w, 150b and 200b.
  options.sb = 0;
  options.hb = 3;
  options.vb = 1;
  options.start = 199;
  options.finish = 400;
  options.evenIncrement = true;
  EXPECT_EQ(DiagramOptionLines(options)[5], "    Even Increment : ei=Y  Y/N");
  EXPECT_EQ(DiagramPreviewLines(options, PlanDiagrams(options)),
            (std::vector<std::string>{"  1. 100w150b200b"}));
  // With sb=0 the labels run together. With sb=80 each label takes a 14-character column.
  options.sb = 80;
  EXPECT_EQ(DiagramPreviewLines(options, PlanDiagrams(options)),
            (std::vector<std::string>{"  1. 100w          150b          200b          "}));
}

}  // namespace
}  // namespace zenthor
