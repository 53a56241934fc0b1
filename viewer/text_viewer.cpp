#include "viewer/text_viewer.h"

#include <optional>

#include "platform/console.h"
#include "viewer/move_label.h"

namespace zenthor::viewer {

namespace {

char SquareLetter(const DecodedSquare& square) {
  if (square.piece == ' ') return '.';
  if (square.colour == 'B') return static_cast<char>(square.piece - 'A' + 'a');
  return square.piece;
}

std::string_view TrimmedLine(std::string_view line) {
  const auto first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

void ShowBoard(const ViewerBoard& board) {
  const int index = board.currentIndex();
  const std::string label = index > 0 ? MoveLabel(board.BoardAt(index - 1), board.squares(), index) : std::string();
  platform::ConsoleWrite(FormatTextBoard(board.squares(), PositionHeader(index, board.lastIndex(), label)));
  platform::ConsoleWrite(kTextViewerPrompt);
}

}  // namespace

std::string PositionHeader(int index, int lastIndex, std::string_view moveLabel) {
  std::string header = " Position " + std::to_string(index) + " of " + std::to_string(lastIndex);
  if (!moveLabel.empty()) header += ", after " + std::string(moveLabel);
  // Board i is the position after half-move i, and White moves first.
  header += index % 2 == 0 ? ", White to move" : ", Black to move";
  return header;
}

std::string FormatTextBoard(const DecodedBoard& squares, std::string_view header) {
  std::string text = std::string(header) + "\n";
  for (int rank = 8; rank >= 1; --rank) {
    text += static_cast<char>('0' + rank);
    for (int file = 1; file <= 8; ++file) {
      text += ' ';
      text += SquareLetter(squares[rank - 1][file - 1]);
    }
    text += '\n';
  }
  text += "  a b c d e f g h\n";
  return text;
}

void RunTextViewer(ViewerBoard& board, const Tracer& trace) {
  ShowBoard(board);
  for (;;) {
    const std::optional<std::string> line = platform::ConsoleTryReadLine(255);
    if (!line) {
      trace("close end-of-input");
      return;
    }
    const std::string_view command = TrimmedLine(*line);
    if (command.empty()) {
      trace("close ok");
      return;
    }
    if (command == "<<") {
      board.GoFirst();
    } else if (command == "<") {
      board.StepBack();
    } else if (command == ">") {
      board.StepForward();
    } else if (command == ">>") {
      board.GoLast();
    } else {
      // The board has not changed: say what the prompt takes instead of
      // showing it again.
      trace("unknown reply");
      platform::ConsoleWrite(kTextViewerReplies);
      platform::ConsoleWrite(kTextViewerPrompt);
      continue;
    }
    trace("index " + std::to_string(board.currentIndex()));
    ShowBoard(board);
  }
}

}  // namespace zenthor::viewer
