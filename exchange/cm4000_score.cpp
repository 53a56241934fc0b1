/*
 * Turns the move lines of a CM4000 score into PGN move text. GatherMoveLines keeps the lines below
 * the block after the date line. Without annotations each line goes through PlainMoveLine;
 * otherwise AnnotateMoveLines runs its steps in order. First MarkBook rewrites the book remarks
 * and LargeScores picks out large evaluations. Then MarkSwings, the mate mark and
 * MarkAdvantageLevels set MoveLine::mark, and only ApplyMarks writes the marks into the text, so
 * the earlier steps can read fixed columns. One ScoreReader goes through every step and counts
 * evaluations that are not numbers; BuildMoveText then joins and wraps the lines.
 */
#include "exchange/cm4000_score.h"

#include <cstdlib>

#include "base/MiscUnit.h"

namespace zenthor {


namespace {

// Evaluations are in thousandths, so this is one pawn, the smallest score or swing the steps act
// on.
constexpr Evaluation kOnePawn = 1000;
constexpr std::size_t kBreakColumn = 78;

// Columns from..from+count-1 (counted from 1) of line; shorter at its end.
std::string_view Columns(std::string_view line, std::size_t from, std::size_t count) {
  if (line.size() < from) return {};
  return line.substr(from - 1, count);
}

bool MoveColumnsBlank(std::string_view line) {
  return Columns(line, 1, kMoveColumns).find_first_not_of(' ') == std::string_view::npos;
}

// The character at column (from 1), a blank beyond the line's end.
char ColumnChar(std::string_view line, std::size_t column) {
  return column <= line.size() ? line[column - 1] : ' ';
}

// The move columns hold a move number ("32.", "32. ...") and no move: what
// CM4000 leaves after the last move of a game.
bool HoldsMoveNumberOnly(std::string_view line) {
  std::string text(Columns(line, 1, kMoveColumns));
  CollapseBlanks(text);
  std::size_t i = 0;
  while (i < text.size() && IsDigitChar(text[i])) ++i;
  // Needs at least one digit followed by '.', then only dots and blanks: "32." and "32. ..." pass,
  // while "32" and "32.e4" do not.
  if (i == 0 || i == text.size() || text[i] != '.') return false;
  return text.find_first_not_of(". ", i) == std::string::npos;
}

bool IsDroppedLastLine(std::string_view line) {
  return ColumnChar(line, 6) == '.' && ColumnChar(line, 21) == ' ' && HoldsMoveNumberOnly(line);
}

// Cutting a line: its move columns, trailing blanks removed.
void CutLine(std::string& line) {
  if (line.size() > kMoveColumns) line.resize(kMoveColumns);
  TrimRightBlanks(line);
}

// The signed decimal number of text in thousandths (digits beyond the third
// decimal are dropped); false when text is not such a number.
bool ReadDecimal(std::string_view text, Evaluation& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::int64_t whole = 0;
  int digits = 0;
  for (; i < text.size() && IsDigitChar(text[i]); ++i, ++digits) whole = whole * 10 + (text[i] - '0');
  std::int64_t fraction = 0;
  int fractionDigits = 0;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigitChar(text[i]); ++i, ++digits) {
      if (fractionDigits < 3) {
        fraction = fraction * 10 + (text[i] - '0');
        ++fractionDigits;
      }
    }
  }
  // Example: "-1.25" reads whole 1 and fraction 25, pads the fraction to 250 and gives -1250. "1."
  // and ".5" are numbers; "." and "1.2x" are not.
  if (digits == 0 || i != text.size()) return false;
  for (; fractionDigits < 3; ++fractionDigits) fraction *= 10;
  const std::int64_t thousandths = whole * 1000 + fraction;
  value = static_cast<Evaluation>(negative ? -thousandths : thousandths);
  return true;
}

void MarkWhenUnmarked(MoveLine& line, char mark) {
  if (line.mark == ' ') line.mark = mark;
}

// The engine's line as a variation: its first words up to the fifth blank.
std::string EngineVariation(std::string_view line) {
  // Blanks are counted before collapsing, so doubled blanks count twice. "Nc6 d4 exd4 Nxd4 Nf6
  // Bc4" becomes "(Nc6 d4 exd4 Nxd4 Nf6)", and a line shorter than column 51 gives "()".
  std::string engine(line.size() >= kEngineColumn ? line.substr(kEngineColumn - 1) : std::string_view());
  std::size_t blanks = 0;
  for (std::size_t i = 0; i < engine.size(); ++i) {
    if (engine[i] == ' ' && ++blanks == 5) {
      engine.resize(i);
      break;
    }
  }
  CollapseBlanks(engine);
  return "(" + engine + ")";
}

std::string_view LevelSymbol(char mark, bool oddLine) {
  switch (mark) {
    // Odd lines, counted from 1, get the symbol with '+' first and even lines its mirror. '1' is
    // the smallest level, and any other mark gets the largest.
    case '1': return oddLine ? "{+/=}" : "{=/+}";
    case '2': return oddLine ? "{+/-}" : "{-/+}";
    default: return oddLine ? "{+-}" : "{-+}";
  }
}

// "..." and the blank after the move number go, blanks are collapsed.
void TidyMoveLine(std::string& line) {
  // The replacement comes first: the first "..." becomes a blank, then the first ". " becomes ".",
  // so "12. Nf3" ends as "12.Nf3".
  ReplaceFirstLong(" ", "...", line);
  ReplaceFirstLong(".", ". ", line);
  CollapseBlanks(line);
}

void MarkBook(MoveLines& lines) {
  std::size_t last = lines.size();
  // The last ";Book." line ends the book, and earlier ";Book" lines lose their remark. The last
  // one gets "{Book}", which is as long as ";Book.", so its columns stay aligned and ApplyMarks
  // finds its '{'.
  for (std::size_t j = lines.size(); j > 0; --j) {
    if (lines[j - 1].text.find(";Book.") != std::string::npos) {
      last = j - 1;
      break;
    }
  }
  if (last == lines.size()) return;
  for (std::size_t j = 0; j < last; ++j) {
    if (lines[j].text.find(";Book") != std::string::npos) CutLine(lines[j].text);
  }
  ReplaceFirstLong("{Book}", ";Book.", lines[last].text);
}

// The whole pawns of every evaluation of at least 1.0 after ";Score:", 0 for
// the other lines; a record close to the one of the line before is cleared.
std::vector<int> LargeScores(const MoveLines& lines, ScoreReader& scores) {
  std::vector<int> records(lines.size(), 0);
  for (std::size_t j = 0; j < lines.size(); ++j) {
    if (lines[j].text.find(";Score:") == std::string::npos) continue;
    const Evaluation s = std::abs(scores.LineScore(lines[j].text));
    // LineScore already gives 0 below one pawn. Larger values are rounded to whole pawns, so 2600
    // becomes (2600 + 500) / 1000 = 3.
    if (s >= kOnePawn) records[j] = static_cast<int>((s + kOnePawn / 2) / kOnePawn);
  }
  // Walking from the end compares each record with the one before while that one is still
  // uncleared: 3, 3, 4 becomes 3, 0, 0, while 1, 3 keeps both.
  for (std::size_t j = lines.size(); j >= 2; --j) {
    if (records[j - 1] != 0 && records[j - 2] != 0 && std::abs(records[j - 1] - records[j - 2]) < 2) records[j - 1] = 0;
  }
  return records;
}

}  // namespace

GatheredScore GatherMoveLines(const std::vector<std::string>& fileLines, std::size_t dateLine) {
  GatheredScore score;
  std::size_t j = dateLine + 1;
  // Skips the lines after the date line up to the first empty one, then skips that empty line too.
  // When no line is empty, nothing is gathered.
  while (j < fileLines.size()) {
    std::string collapsed = fileLines[j];
    CollapseBlanks(collapsed);
    if (collapsed.empty()) break;
    ++j;
  }
  for (++j; j < fileLines.size(); ++j) {
    const std::string& line = fileLines[j];
    if (MoveColumnsBlank(line)) continue;
    // A single kept line without "..." makes the whole score unannotated.
    if (Columns(line, 1, kMoveColumns).find("...") == std::string_view::npos) score.annotated = false;
    score.lines.push_back(MoveLine{line, ColumnChar(line, kMarkColumn)});
  }
  if (!score.lines.empty() && IsDroppedLastLine(score.lines.back().text)) score.lines.pop_back();
  return score;
}

Evaluation ScoreReader::LineScore(std::string_view line) {
  std::string text(Columns(line, kScoreColumn, 6));
  CollapseBlanks(text);
  if (text.empty()) return 0;
  Evaluation value = 0;
  if (!ReadDecimal(text, value)) {
    ++notNumbers;
    return 0;
  }
  return std::abs(value) < kOnePawn ? 0 : value;
}

bool PlayedBestMove(std::string_view line) {
  return NthWord(line, 2) == NthWord(Columns(line, kEngineColumn, 8), 1);
}

void MarkSwings(MoveLines& lines, std::size_t i, ScoreReader& scores) {
  MoveLine& previous = lines[i - 2];
  MoveLine& current = lines[i - 1];
  // The scores of the lines around the current one are negated before being compared with it.
  const Evaluation before = -scores.LineScore(previous.text);
  const Evaluation after = scores.LineScore(current.text);
  const Evaluation following = -scores.LineScore(lines[i].text);
  const bool bestBefore = PlayedBestMove(previous.text);
  const bool bestNow = PlayedBestMove(current.text);
  // Example: the previous line has no score (0) and the current one -2.0, a swing of 2000. Since
  // before > after, a current move that differs from the engine's gets '-'. A current move the
  // engine expected gives the previous move '+' when it is unmarked.
  if (std::abs(before - after) <= kOnePawn) return;
  const bool nextFails = after - following > kOnePawn;
  if (bestBefore && bestNow) return;
  if (before < after) {
    if (!bestBefore) MarkWhenUnmarked(previous, '-');
    if (!bestNow && nextFails) current.mark = '-';
  } else if (!bestNow) {
    current.mark = '-';
  } else {
    MarkWhenUnmarked(previous, '+');
  }
}

void MarkAdvantageLevels(MoveLines& lines, ScoreReader& scores) {
  Evaluation threshold = kOnePawn;
  for (std::size_t j = 0; j + 1 < lines.size(); ++j) {
    MoveLine& line = lines[j];
    // The last line is skipped, as are lines already marked or too short for the mark column.
    // Scores are signed, so only positive ones climb the levels.
    if (line.text.size() < kMarkColumn || line.mark != ' ') continue;
    const Evaluation s = scores.LineScore(line.text);
    if (s < threshold) continue;
    // Each level raises the threshold. Lines before the last scoring 1.2, 1.5, 2.4, 3.0 and 4.0
    // get '1' on 1.2, '2' on 2.4 and '3' on 4.0, and the search then stops.
    if (s >= 3500) {
      line.mark = '3';
      return;
    }
    if (s >= 2000) {
      line.mark = '2';
      threshold = 3500;
    } else {
      line.mark = '1';
      threshold = 2000;
    }
  }
}

namespace {

// A book line stays whole; a swing mark on it stands in its own column,
// between the book comment and the evaluation ('e5 {Book} - 0.30 Nc6 d4').
void ShowSwingMarkOnBookLine(std::string& text, char mark) {
  // The caller has checked that the line reaches kMarkColumn. Level and mate marks are not shown
  // on a book line.
  if (mark == '-' || mark == '+') text[kMarkColumn - 1] = mark;
}

}  // namespace

void ApplyMarks(MoveLines& lines) {
  for (std::size_t j = 0; j < lines.size(); ++j) {
    std::string& text = lines[j].text;
    const char mark = lines[j].mark;
    // The '{' at kRemarkColumn is the "{Book}" MarkBook wrote, so that line keeps its comment and
    // evaluation. Lines shorter than kMarkColumn are only tidied.
    if (text.size() >= kMarkColumn && text[kRemarkColumn - 1] == '{') {
      ShowSwingMarkOnBookLine(text, mark);
    } else if (text.size() >= kMarkColumn) {
      switch (mark) {
        case ' ':
          CutLine(text);
          break;
        case '-':
        case '*': {
          const std::string variation = EngineVariation(text);
          CutLine(text);
          text += ' ' + variation;
          break;
        }
        case '+':
          CutLine(text);
          // A good move loses its first "..." (the replacement "" comes first) before "!" is
          // added.
          ReplaceFirstLong("", "...", text);
          TrimRightBlanks(text);
          text += '!';
          break;
        case '1':
        case '2':
        case '3':
          CutLine(text);
          text += ' ';
          // j is 0-based, so an even j is an odd line counted from 1.
          text += LevelSymbol(mark, j % 2 == 0);
          break;
        default:
          break;
      }
    }
    TidyMoveLine(text);
  }
}

void AnnotateMoveLines(MoveLines& lines, ScoreReader& scores) {
  MarkBook(lines);
  const std::vector<int> records = LargeScores(lines, scores);
  // records has one entry per line, entry i - 1 for line i. Only lines with an uncleared large
  // evaluation are checked for swings, and i stops one short of the end because MarkSwings reads
  // line i + 1.
  for (std::size_t i = 2; i + 1 <= lines.size(); ++i) {
    if (records[i - 1] != 0) MarkSwings(lines, i, scores);
  }
  // A "++" past the move columns on the last line marks a mate, which ApplyMarks then shows with
  // the engine's line, like a weak move.
  if (!lines.empty() && lines.back().text.find("++", kRemarkColumn) != std::string::npos) lines.back().mark = '*';
  MarkAdvantageLevels(lines, scores);
  ApplyMarks(lines);
}

std::string PlainMoveLine(std::string_view line) {
  std::string text(Columns(line, 1, kMoveColumns));
  CollapseBlanks(text);
  TidyMoveLine(text);
  return text;
}

std::string BuildMoveText(const MoveLines& lines, std::string_view result) {
  std::string text;
  std::size_t column = 0;
  const std::size_t n = lines.size();
  for (std::size_t i = 1; i <= n; ++i) {
    const std::string& line = lines[i - 1].text;
    text += line;
    text += ' ';
    column += line.size() + 1;
    std::size_t lookahead = 0;
    // lookahead is the width of the next two lines, or of the next one when only one remains.
    // Breaking only after even lines keeps each move pair together. Example: column 60 with next
    // lines of 8 and 9 characters gives 60 + 19 = 79 >= 78, so CR LF follows.
    if (i + 1 == n) lookahead = lines[i].text.size() + 1;
    if (i + 2 <= n) lookahead = lines[i].text.size() + lines[i + 1].text.size() + 2;
    if (i % 2 == 0 && column + lookahead >= kBreakColumn) {
      text += "\r\n";
      column = 0;
    }
  }
  // The result follows the blank left after the last line.
  text += result;
  return text;
}

}  // namespace zenthor
