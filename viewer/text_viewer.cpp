#include "viewer/text_viewer.h"

#include <optional>

#include "platform/console.h"
#include "platform/terminal_keys.h"
#include "viewer/move_label.h"

namespace zenthor::viewer {

namespace {

constexpr std::size_t kMaxReplyLength = 255;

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

// The reply a step key stands for: Left and Right step by one, Home and Up
// go to the first position, End and Down to the last; none for other keys.
std::string_view StepOfKey(platform::KeyKind key) {
  switch (key) {
    case platform::KeyKind::kLeft: return "<";
    case platform::KeyKind::kRight: return ">";
    case platform::KeyKind::kHome:
    case platform::KeyKind::kUp: return "<<";
    case platform::KeyKind::kEnd:
    case platform::KeyKind::kDown: return ">>";
    default: return {};
  }
}

// A reply read key by key at a terminal: a step key pressed before anything
// is typed is the reply at once (shown as if typed); otherwise the typed
// line, with Backspace, up to Enter. Nothing at the end of input.
std::optional<std::string> ReadReplyKeyByKey(platform::KeyByKeyInput& keys) {
  std::string line;
  for (;;) {
    const platform::Key key = keys.Next();
    switch (key.kind) {
      case platform::KeyKind::kText:
        if (line.size() < kMaxReplyLength) {
          line.push_back(key.text);
          platform::ConsoleWrite(std::string_view(&key.text, 1));
        }
        break;
      case platform::KeyKind::kErase:
        if (!line.empty()) {
          // A character of several UTF-8 bytes goes as a whole.
          while (line.size() > 1 && (static_cast<unsigned char>(line.back()) & 0xC0) == 0x80) line.pop_back();
          line.pop_back();
          platform::ConsoleWrite("\b \b");
        }
        break;
      case platform::KeyKind::kEnter:
        platform::ConsoleWrite("\n");
        return line;
      case platform::KeyKind::kEndOfInput:
        if (!line.empty()) break;
        platform::ConsoleEndInput();
        return std::nullopt;
      default:
        if (const std::string_view step = StepOfKey(key.kind); !step.empty() && line.empty()) {
          platform::ConsoleWrite(std::string(step) + "\n");
          return std::string(step);
        }
    }
  }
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
  // At a terminal the arrow keys step at once; elsewhere (a script, a pipe)
  // the replies are read as lines, never ahead.
  platform::KeyByKeyInput keys;
  ShowBoard(board);
  for (;;) {
    const std::optional<std::string> line =
        keys.active() ? ReadReplyKeyByKey(keys) : platform::ConsoleTryReadLine(kMaxReplyLength);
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
