// The score of a CM4000 text export: gathering its move lines, turning
// CM4000's evaluations into PGN marks, comments and variations, and joining
// the lines into PGN move text.
//
// A move line holds one half-move in fixed columns (counted from 1): the move
// in columns 1-34, CM4000's remark (";Book", ";Book.", ";Score:") from column
// 35, its evaluation in columns 43-48 and the moves its engine expected from
// column 51. Column 42 is blank in CM4000's output; the annotation steps keep
// a mark for it (AnnotationMark).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zenthor {

// Columns of a move line.
inline constexpr std::size_t kMoveColumns = 34;       // the move itself
inline constexpr std::size_t kRemarkColumn = 35;      // CM4000's remark
inline constexpr std::size_t kMarkColumn = 42;        // the annotation mark
inline constexpr std::size_t kScoreColumn = 43;       // the evaluation, 6 columns
inline constexpr std::size_t kEngineColumn = 51;      // the engine's line

// The longest move text the import writes (characters, the result included).
inline constexpr std::size_t kMaxImportMoveText = 8000;

// One kept move line and its annotation mark: ' ' unmarked, '-' a weak move
// (the engine's line follows as a variation), '+' a good move ("!"), '*' the
// last move of a mate, '1' to '3' an advantage level. It starts as the
// line's column 42 (blank when the line is shorter).
struct MoveLine {
  std::string text;
  char mark = ' ';
};

using MoveLines = std::vector<MoveLine>;  // move line i (counted from 1) is [i - 1]

// The kept move lines of a score.
struct GatheredScore {
  MoveLines lines;
  bool annotated = true;  // every kept line has "..." in its move columns
};

// The move lines of the score that follows line scoreStart (0-based): the
// lines after the first one that is empty (blanks collapsed) whose move
// columns are not all blank. A last line that holds a move number and no move
// ("  32.") is dropped.
GatheredScore GatherMoveLines(const std::vector<std::string>& fileLines, std::size_t dateLine);

// An evaluation in thousandths of a pawn.
using Evaluation = std::int32_t;

// Reads evaluations and counts those that are not numbers (each one sounds
// the bell once the steps are done).
struct ScoreReader {
  int notNumbers = 0;

  // Columns 43-48 of the line, blanks collapsed, as a signed decimal number;
  // 0 when its size is below 1.0, when the columns are blank, or when they
  // hold no number (counted).
  Evaluation LineScore(std::string_view line);
};

// The second word of the line equals the first word of columns 51-58: the
// move played was the one the engine expected.
bool PlayedBestMove(std::string_view line);

// Marks the move of line i (1-based, 2 <= i <= size - 1) or the one before it
// by how the evaluation swung between them.
void MarkSwings(MoveLines& lines, std::size_t i, ScoreReader& scores);

// Level marks '1' to '3' on the first unmarked lines whose evaluation reaches
// 1.0, 2.0 and 3.5 in turn.
void MarkAdvantageLevels(MoveLines& lines, ScoreReader& scores);

// Turns every line into its PGN form: remarks cut off, the mark written as
// "!", an evaluation symbol or the engine's line as a variation, "..." and
// the blank after the move number removed, blanks collapsed.
void ApplyMarks(MoveLines& lines);

// All annotation steps on the kept lines: the book comment, the table of
// large evaluations, the swings, the mate mark, the levels and the marks.
void AnnotateMoveLines(MoveLines& lines, ScoreReader& scores);

// A line without annotations: its move columns, blanks collapsed, "..." and
// the blank after the move number removed.
std::string PlainMoveLine(std::string_view line);

// The PGN move text: the lines joined by blanks, a line break after an even
// line when the next one or two would reach column 78, then result.
std::string BuildMoveText(const MoveLines& lines, std::string_view result);

}  // namespace zenthor
