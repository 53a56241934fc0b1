/*
 * Carries out the "d" and "d*" commands. DiagramExport counts the playable half-moves and passes
 * the count to SingleDiagram or DiagramSheet. SingleDiagram asks for one half-move, replays the
 * board there, and has WriteDiagram write eight rank lines and a caption. DiagramSheet repeats the
 * keyword dialogue and the preview until the user accepts. WriteDiagramSheet then replays each
 * planned board and builds nine lines for each row of boards. Squares, and captions on request,
 * are turned into font bytes through the font map.
 */
#include "output/diagrams.h"

#include <algorithm>
#include <array>

#include "collection/save_games.h"
#include "interpreter/replay_services.h"
#include "output/output_file.h"
#include "platform/console.h"
#include "platform/text_file.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"
#include "base/output_file_opener.h"
#include "base/file_routines.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

constexpr const char* kDiagramFileName = "diagram.doc";
// These are the longest replies read for the single half-move and for one keyword answer, and the
// longest caption kept.
constexpr std::size_t kMoveAnswerMax = 8;
constexpr std::size_t kKeywordAnswerMax = 31;
constexpr std::size_t kCaptionMax = 31;
// I/O checks after the last line of a diagram or a sheet is written and the file closed.
constexpr int kCloseDiagramReference = 958;
constexpr int kCloseSheetReference = 738;

void ReportNoMap() {
  ConsoleWriteLine();
  ConsoleWrite(" No valid .map file loaded");
  ConsoleWriteLine();
}

void ReportGameError(const std::string& message) {
  ConsoleWriteLine();
  ConsoleWrite(" Game error: " + message);
  ConsoleWriteLine();
}

// "  after 12...Nf6"; nothing for the starting position. The move number is
// kept whole and only the move is cut (to 8 characters), so a caption never
// names a different move than the one that led to the board.
std::string DiagramCaption(ChessGame& game, const GameEntry& entry, std::int32_t halfMove) {
  if (halfMove < 1) return "";
  std::string caption = "  after " + WholeHalfMoveLabel(game, entry, halfMove);
  // After the eight characters of "  after ", this cut leaves 23 for the label that
  // WholeHalfMoveLabel returns.
  caption.resize(std::min(caption.size(), kCaptionMax));
  return caption;
}

// The caption with its move in the font's figurines: a tab, "after " and the
// translated move ("12.Nf3").
std::string FigurineCaption(const FontMap& map, std::string caption) {
  // The English word and its blanks are removed before translating, so "after" is never turned
  // into glyphs. It is put back in plain letters after a tab.
  ReplaceFirst("", "after", caption);
  CollapseBlanks(caption);
  // Characters without a glyph, such as digits and dots, are left unchanged by TranslateChar.
  for (char& c : caption) c = TranslateChar(map, c);
  std::string result = "\tafter " + caption;
  result.resize(std::min(result.size(), kCaptionMax));
  return result;
}

// The eight squares of a rank, files a to h, in the font's bytes.
std::string RankGlyphs(const FontMap& map, const Board& board, int rank) {
  std::string glyphs;
  for (int file = 1; file <= 8; ++file) {
    const Square& square = board[static_cast<std::size_t>(SquareIndex(rank, file))];
    glyphs += SquareGlyph(map, square.piece, square.colour, file, rank);
  }
  return glyphs;
}

// One board and its caption; false when nothing was written.
bool WriteDiagram(std::string& fileName, const Board& board, const std::string& caption, FontMapSource& fonts) {
  // The map is obtained before the file prompt, so no output file is opened when no map can be
  // had.
  const FontMap* map = ObtainFontMap(fonts);
  if (map == nullptr) {
    ReportNoMap();
    return false;
  }
  platform::TextFileWriter file;
  // fileName is passed by reference, so the name the user gives here is the one SingleDiagram
  // reports afterwards.
  if (!OpenOutputFileWithPrompt(file, " Write chessboard diagram to > ", fileName, kFileNameMax)) return false;
  // A blank line comes first, then the ranks from 8 down to 1.
  file.WriteLine();
  for (int rank = 8; rank >= 1; --rank) file.WriteLine(RankGlyphs(*map, board, rank));
  if (!caption.empty()) file.WriteLine(caption);
  // The result is checked after closing, so a failure while flushing is still reported.
  file.Close();
  CheckIoResult(file, kCloseDiagramReference);
  return true;
}

void SingleDiagram(ChessGame& game, const GameEntry& entry, std::int32_t halfMoves, FontMapSource& fonts) {
  std::string fileName = kDiagramFileName;
  // The sample is the label of the last counted half-move; an empty answer takes it, which gives
  // the final position.
  const std::string sample = MoveLabel(halfMoves);
  ConsoleWriteLine();
  ConsoleWrite(" Enter move number to play thru (sample " + sample + ") > ");
  std::string answer = ReadReply(kMoveAnswerMax);
  if (answer.empty()) answer = sample;
  // The answer is capped at the counted half-moves, so a move past an unplayable one gives the
  // last playable board. With a count of 0 the half-move becomes 0: the starting position, written
  // without a caption.
  const std::int32_t halfMove = std::min(ParseSingleMoveAnswer(answer), halfMoves);
  const ReplayPosition position = BoardAtHalfMove(game, entry, halfMove);
  if (!position.ok) {
    ReportGameError(position.message);
    return;
  }
  if (!WriteDiagram(fileName, position.board, DiagramCaption(game, entry, halfMove), fonts)) return;
  ConsoleWriteLine();
  ConsoleWriteLine(" Diagram written to " + fileName + ". Open with word processor");
}

// Shows the options and takes keyword answers until an empty one.
void AskSheetOptions(DiagramOptions& options) {
  const std::string indent(18, ' ');
  for (;;) {
    // Checking at the top of every round means the listed values are always in range, even after a
    // keyword put one out of range. The options kept on the empty answer have been checked as
    // well.
    CheckDiagramOptions(options);
    ConsoleWriteLine();
    ConsoleWriteLine(" Reset defaults using keywords (press Enter when done)");
    ConsoleWriteLine();
    for (const std::string& line : DiagramOptionLines(options)) ConsoleWriteLine(line);
    ConsoleWriteLine();
    ConsoleWriteLine(indent + " > xx=?    <--format");
    ConsoleWrite(indent + " > ");
    const std::string answer = ReadReply(kKeywordAnswerMax);
    if (answer.empty()) {
      ConsoleWriteLine();
      ConsoleWrite(" Sample Diagram: For help see Option I - Info (\"diagrammed_game*\")");
      return;
    }
    // The upper-cased copy is only echoed back in the error report; ApplyDiagramKeyword
    // upper-cases the answer itself.
    std::string typed = answer;
    CanonicalUpper(typed);
    const std::string error = ApplyDiagramKeyword(answer, options);
    if (error.empty()) continue;
    Beep();
    ConsoleWriteLine();
    ConsoleWriteLine(" Error : " + error);
    ConsoleWriteLine(" Data  : " + typed);
  }
}

void DiagramSheet(ChessGame& game, const GameEntry& entry, std::int32_t halfMoves, FontMapSource& fonts) {
  // The options outlive each "Try again" round, so every round starts from the previous choice.
  DiagramOptions options = DefaultDiagramOptions(halfMoves);
  DiagramPlan plan;
  for (;;) {
    AskSheetOptions(options);
    // The plan written later is the one shown in the last preview.
    plan = PlanDiagrams(options);
    ConsoleWriteLine();
    for (const std::string& line : DiagramPreviewLines(options, plan)) ConsoleWriteLine(line);
    ConsoleWriteLine();
    ConsoleWrite(" Try again? Y/N > ");
    if (!AskYesNoStrict()) break;
  }
  // The sheet always goes to the fixed file name, and OpenSingleGameFile deals with a file that
  // already exists.
  if (!WriteDiagramSheet(kDiagramFileName, game, entry, plan, options, fonts)) return;
  ConsoleWriteLine();
  ConsoleWriteLine(std::string(" Diagrams written to ") + kDiagramFileName + ". Open with word processor");
}

}  // namespace

bool WriteDiagramSheet(const std::string& fileName, ChessGame& game, const GameEntry& entry,
                       const DiagramPlan& plan, const DiagramOptions& options, FontMapSource& fonts) {
  platform::TextFileWriter file;
  // Existence is checked before opening, because opening may create the file.
  const bool existed = OutputFileExists(fileName);
  if (!OpenSingleGameFile(fileName, file)) {
    if (!existed) ConsoleWriteLine();  // after " Bad path: "
    return false;
  }
  // sb is clamped again here, because the options are used as given.
  const std::string separator(static_cast<std::size_t>(std::clamp(options.sb, 0, kMaxBoardSpacing)), ' ');
  // These lines gather one row of boards side by side until that row's end is reached.
  std::array<std::string, 9> lines;  // eight ranks from rank 8, then the captions
  const std::int32_t last = std::min(options.finish, MaxHalfMoves);
  for (std::int32_t k = std::max(options.start, 1); k <= last; ++k) {
    if (plan.diagram[static_cast<std::size_t>(k)]) {
      // Each board is replayed with BoardAtHalfMove. A game error stops the sheet and returns
      // false.
      const ReplayPosition position = BoardAtHalfMove(game, entry, k);
      if (!position.ok) {
        ReportGameError(position.message);
        return false;
      }
      const FontMap* map = ObtainFontMap(fonts);
      if (map == nullptr) {
        ReportNoMap();
        return false;
      }
      for (int rank = 8; rank >= 1; --rank) {
        // Index 8 - rank puts rank 8 in lines[0], and each board's rank is followed by the sb
        // blanks.
        AppendText(lines[static_cast<std::size_t>(8 - rank)], RankGlyphs(*map, position.board, rank) + separator);
      }
      std::string caption = DiagramCaption(game, entry, k);
      if (options.figurine) caption = FigurineCaption(*map, caption);
      // Captions are joined on the ninth line in the order their boards come.
      AppendText(lines[8], caption);
    }
    // At a row end all nine lines are written and emptied for the next row.
    if (plan.rowEnd[static_cast<std::size_t>(k)]) {
      for (std::string& line : lines) {
        file.WriteLine(line);
        line.clear();
      }
    }
  }
  file.Close();
  CheckIoResult(file, kCloseSheetReference);
  return true;
}

void DiagramExport(const GameIndex& games, std::int32_t gameNumber, ChessGame& game, const std::string& line,
                   FontMapSource& fonts) {
  const GameEntry& entry = games.Game(gameNumber);
  // If a move cannot be played, count.count still holds the half-moves played before it.
  const HalfMoveCount count = CountHalfMoves(game, entry);
  if (!count.ok) {
    // The boards up to the move that cannot be played can still be drawn.
    ConsoleWrite(count.message);
    ConsoleWriteLine();
  }
  // The size test guards the read of the second character on a one-character command.
  if (line.size() >= 2 && line[1] == '*') {
    DiagramSheet(game, entry, count.count, fonts);
  } else {
    SingleDiagram(game, entry, count.count, fonts);
  }
}

}  // namespace zenthor
