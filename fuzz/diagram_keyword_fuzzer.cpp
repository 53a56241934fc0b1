// Arbitrary lines as answers of the diagram sheet's keyword dialogue.
//
// The input is split into lines of at most 31 characters, as the dialogue
// reads them; each is taken as a keyword answer and as a move label. Checked
// after every answer: the options come back into their ranges, and the plan
// holds at least one and at most hb x vb boards, the first at the start
// (unless there is only one board), the last at the finish, a row end at the
// finish, and nothing outside start..finish; the preview has one line per row.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "output/diagram_plan.h"

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

void CheckPlan(const zenthor::DiagramOptions& options) {
  const zenthor::DiagramPlan plan = zenthor::PlanDiagrams(options);
  int boards = 0;
  int rows = 0;
  int first = 0;
  int last = 0;
  for (int k = 1; k <= zenthor::MaxHalfMoves; ++k) {
    if (plan.rowEnd[static_cast<std::size_t>(k)]) {
      Check(k >= options.start && k <= options.finish);
      ++rows;
    }
    if (!plan.diagram[static_cast<std::size_t>(k)]) continue;
    Check(k >= options.start && k <= options.finish);
    if (first == 0) first = k;
    last = k;
    ++boards;
  }
  Check(boards >= 1 && boards <= options.hb * options.vb);
  Check(last == options.finish && plan.rowEnd[static_cast<std::size_t>(last)]);
  Check(first == options.start || options.hb * options.vb == 1);
  Check(rows <= options.vb);
  Check(zenthor::DiagramPreviewLines(options, plan).size() == static_cast<std::size_t>(rows));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  zenthor::DiagramOptions options = zenthor::DefaultDiagramOptions(static_cast<std::int32_t>(size % 402));
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, std::min<std::size_t>(end - start, 31));
    start = end + 1;

    zenthor::ParseMoveLabel(line);
    const std::int32_t single = zenthor::ParseSingleMoveAnswer(line);
    Check(single >= 1);
    zenthor::ApplyDiagramKeyword(line, options);
    zenthor::CheckDiagramOptions(options);
    Check(options.start >= 1 && options.start <= options.finish && options.finish <= zenthor::MaxHalfMoves);
    Check(options.hb >= 1 && options.hb <= zenthor::kMaxBoardsAcross);
    Check(options.sb >= 0 && options.sb <= zenthor::kMaxBoardSpacing);
    Check(options.vb >= 1 && options.vb <= zenthor::kMaxBoardRows);
    Check(zenthor::DiagramOptionLines(options).size() == 7);
    CheckPlan(options);
  }
  return 0;
}
