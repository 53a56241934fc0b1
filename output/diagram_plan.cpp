/*
 * Turns the options of the diagram dialogue into a plan of boards and back into text. Keyword
 * answers are parsed into DiagramOptions, and CheckDiagramOptions forces them into range.
 * PlanDiagrams then marks in a DiagramPlan the half-moves that get a board and the boards that end
 * a row. DiagramPreviewLines lists those marks row by row. Move labels go both ways: MoveLabel
 * writes "12w" or "12b", and LabelValue reads such a label back as a half-move number.
 */
#include "output/diagram_plan.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "base/MiscUnit.h"

namespace zenthor {

namespace {

// Half-move number of a move label, before any range is forced on it.
std::int64_t LabelValue(std::string_view text) {
  // The label is cut and upper-cased first, so "b" and "B" both mark Black's move.
  std::string rest(text.substr(0, kShortStringMax));
  CanonicalUpper(rest);
  // Removing the first B leaves only the number, and Black adds one half-move to White's odd one:
  // "12b" reads 12 and gives 2*12-1+1 = 24, while "12" gives 23. Working in 64 bits keeps 2*value
  // from overflowing before the result is clamped.
  const bool black = ReplaceFirst("", "B", rest);
  ReplaceFirst("", "W", rest);
  return 2 * static_cast<std::int64_t>(ValOrZero(rest)) - 1 + (black ? 1 : 0);
}

std::int32_t ClampToInt32(std::int64_t value) {
  // Labels far out of range saturate at the int32 limits instead of wrapping.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

// start + the nearest whole number to k * span / n, halves going to the even sum.
std::int32_t SpreadPosition(std::int32_t start, std::int64_t k, std::int64_t span, std::int64_t n) {
  // Example with start 1, span 10 and n 3: board 1 is at 1+3 = 4 (twice the rest is 2, below 3),
  // board 2 at 1+6+1 = 8 (4 > 3), and board 3 at 11. With n 4, board 1 is a half: 1+2 = 3 is odd,
  // so it moves to 4.
  const std::int64_t whole = k * span / n;
  const std::int64_t twiceRest = 2 * (k * span % n);
  std::int64_t position = start + whole;
  if (twiceRest > n || (twiceRest == n && position % 2 != 0)) ++position;
  return static_cast<std::int32_t>(position);
}

}  // namespace

DiagramOptions DefaultDiagramOptions(std::int32_t halfMoves) {
  DiagramOptions options;
  options.finish = halfMoves;
  return options;
}

void CheckDiagramOptions(DiagramOptions& options) {
  options.start = std::clamp(options.start, 1, MaxHalfMoves);
  options.finish = std::clamp(options.finish, 1, MaxHalfMoves);
  // The finish is raised to the start only after both are clamped, so it stays within
  // 1..MaxHalfMoves.
  options.finish = std::max(options.finish, options.start);
  options.hb = std::clamp(options.hb, 1, kMaxBoardsAcross);
  options.sb = std::clamp(options.sb, 0, kMaxBoardSpacing);
  options.vb = std::clamp(options.vb, 1, kMaxBoardRows);
}

DiagramPlan PlanDiagrams(DiagramOptions options) {
  CheckDiagramOptions(options);
  DiagramPlan plan;
  const std::int32_t finish = options.finish;
  // n is the number of gaps between boards. With a single board (hb = vb = 1) that board goes at
  // the finish.
  const std::int64_t n = static_cast<std::int64_t>(options.hb) * options.vb - 1;
  if (n == 0) {
    plan.diagram[finish] = plan.rowEnd[finish] = true;
    return plan;
  }
  const std::int64_t span = finish - options.start;
  // The step is span / n rounded up, so n steps always reach or pass the finish. Example: span 4
  // and n 3 give step 2, boards at 1 and 3, then 5 reaches the finish 5, making three boards
  // instead of four.
  const std::int64_t step = span / n + (span % n != 0 ? 1 : 0);
  // A step of 1 means span <= n. Exact spreading could then put two boards on one half-move (span
  // 2, n 4 puts both board 1 and board 2 at 2), so whole steps are used instead.
  const bool wholeSteps = options.evenIncrement || step == 1;
  std::int32_t position = options.start;
  std::int64_t boards = 0;
  for (std::int32_t row = 1; row <= options.vb; ++row) {
    for (std::int32_t column = 1; column <= options.hb; ++column) {
      // Reaching or passing the finish puts the last board on the finish itself and ends its row
      // there, so a short last row is still closed.
      if (position >= finish) {
        plan.diagram[finish] = plan.rowEnd[finish] = true;
        return plan;
      }
      plan.diagram[position] = true;
      if (column == options.hb) plan.rowEnd[position] = true;
      ++boards;
      // Spread positions are computed from the start every time, so rounding errors never add up
      // from board to board.
      position = wholeSteps ? static_cast<std::int32_t>(position + step)
                            : SpreadPosition(options.start, boards, span, n);
    }
  }
  return plan;
}

std::string MoveLabel(std::int32_t halfMove) {
  return std::to_string((static_cast<std::int64_t>(halfMove) + 1) / 2) + (halfMove % 2 != 0 ? "w" : "b");
}

std::int32_t ParseMoveLabel(std::string_view text) { return ClampToInt32(LabelValue(text)); }

std::int32_t ParseSingleMoveAnswer(std::string_view text) {
  const std::int64_t halfMove = std::llabs(LabelValue(text));
  return halfMove == 0 ? 1 : ClampToInt32(halfMove);
}

std::string ApplyDiagramKeyword(std::string_view answer, DiagramOptions& options) {
  std::string text(answer.substr(0, kShortStringMax));
  CanonicalUpper(text);
  // Two keys share their first letter with another key: they get one of their own.
  ReplaceFirst("9F=", "EF=", text);
  ReplaceFirst("8B=", "SB=", text);
  if (text.size() < 3 || text[2] != '=') return "Invalid keyword (no \"=\" in position 3";
  // At most four characters after "=" are used; any more are ignored.
  const std::string value = text.substr(3, 4);
  if (value.empty()) return "No data following keyword";
  switch (text[0]) {
    case 'S': options.start = ParseMoveLabel(value); break;
    case 'F': options.finish = ParseMoveLabel(value); break;
    // Values are stored raw here; CheckDiagramOptions forces them into range later.
    case 'H': options.hb = ValOrZero(value); break;
    case '8': options.sb = ValOrZero(value); break;
    case 'V': options.vb = ValOrZero(value); break;
    // Any value not starting with N turns the option on.
    case 'E': options.evenIncrement = value[0] != 'N'; break;
    case '9': options.figurine = value[0] == 'F'; break;
    default: return "Unrecognized keyword";
  }
  return "";
}

std::vector<std::string> DiagramOptionLines(const DiagramOptions& options) {
  return {
      "        Start Move : sm=" + MoveLabel(options.start),
      "       Finish Move : fm=" + MoveLabel(options.finish),
      " Horizontal Boards : hb=" + std::to_string(options.hb) + "  1 to " + std::to_string(kMaxBoardsAcross),
      "    Spaces between : sb=" + std::to_string(options.sb) + "  0 to " + std::to_string(kMaxBoardSpacing),
      "   Vertical Boards : vb=" + std::to_string(options.vb) + "  1 to " + std::to_string(kMaxBoardRows),
      std::string("    Even Increment : ei=") + (options.evenIncrement ? "Y" : "N") + "  Y/N",
      std::string("  English/Figurine : ef=") + (options.figurine ? "F" : "E") + "  E/F",
  };
}

std::vector<std::string> DiagramPreviewLines(const DiagramOptions& options, const DiagramPlan& plan) {
  // The column width is capped so a large sb cannot make the preview very wide.
  const std::size_t width = static_cast<std::size_t>(std::min(options.sb, 10) + 4);
  std::vector<std::string> lines;
  std::string text = RightAligned(1, 3) + ". ";
  // Bounding k to 1..MaxHalfMoves keeps it a valid index into the plan's arrays.
  for (std::int32_t k = std::max(options.start, 1); k <= std::min(options.finish, MaxHalfMoves); ++k) {
    if (plan.diagram[k]) {
      std::string label = MoveLabel(k);
      label.resize(std::max(width, label.size()), ' ');
      text += label;
    }
    // A row end closes the current line and starts the next line with its row number.
    if (plan.rowEnd[k]) {
      lines.push_back(text);
      text = RightAligned(static_cast<std::int32_t>(lines.size() + 1), 3) + ". ";
    }
  }
  return lines;
}

}  // namespace zenthor
