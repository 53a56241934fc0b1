#include "display/show_game.h"

#include <cstring>
#include <string>
#include <vector>

#include "display/pack_position.h"
#include "interpreter/en_passant_marks.h"
#include "interpreter/replay.h"
#include "interpreter/tokenizer.h"
#include "platform/console.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"

namespace zenthor {

namespace {

bool IsOpeningBracket(char c) { return c == '(' || c == '<' || c == '[' || c == '{'; }
bool IsClosingBracket(char c) { return c == ')' || c == '>' || c == ']' || c == '}'; }

// Blanks everything inside brackets of any kind (one shared depth, so a stray
// closing bracket blanks the rest of the text), every closing bracket, and
// line breaks.
void BlankBracketsAndLineBreaks(std::vector<char>& text) {
  int depth = 0;
  for (char& c : text) {
    if (c == '\0') break;
    if (IsOpeningBracket(c)) {
      ++depth;
    } else if (IsClosingBracket(c)) {
      --depth;
    }
    if (depth != 0 || IsClosingBracket(c) || c == '\r' || c == '\n') c = ' ';
  }
}

// '12. Nf3' becomes '12.Nf3' and '19... Kh7' '19...Kh7', in one pass: every
// blank right after a period goes. Returns the new length.
std::size_t RemoveBlanksAfterPeriods(char* text, std::size_t length) {
  std::size_t out = 0;
  for (std::size_t i = 0; i < length; ++i) {
    if (text[i] == ' ' && out > 0 && text[out - 1] == '.') continue;
    text[out++] = text[i];
  }
  text[out] = '\0';
  return out;
}

// '12...Nf6' loses its move number, scanning from the end down to the fourth
// character; white's numbers ('12.Nf3') stay for the tokenizer.
void RemoveBlackMoveNumbers(char* text, std::size_t length) {
  bool inNumber = false;
  for (std::size_t i = length; i-- > 3;) {
    if (inNumber && text[i] == ' ') inNumber = false;
    if (inNumber && IsDigitChar(text[i])) {
      text[i] = ' ';
      if (text[i + 1] == '.') text[i + 1] = ' ';
    }
    if (text[i] == '.' && text[i - 1] == '.') {
      inNumber = true;
      text[i] = ' ';
    }
  }
}

// The half-move label of a move that could not be played: '12.Nf3', '12...Nf6'.
std::string BadMoveText(int halfMove, std::string_view token) {
  return "Bad move: (" + FormatMoveLabel(halfMove, token) + ")";
}

// Replays the tokens into the board list; returns the report of the first
// move that could not be played, or an empty text.
std::string ReplayIntoBoardList(ChessGame& game, const TokenTable& tokens, BoardList& boards) {
  Board board{};
  boards.lastIndex = 0;
  game.ExportBoard(board, false);
  boards.boards[0] = PackPosition(board);
  for (int i = 1; i <= tokens.count; ++i) {
    if (!ApplyToken(game, tokens, i)) return BadMoveText(i, tokens.Token(i).view());
    game.ExportBoard(board, false);
    boards.boards[i] = PackPosition(board);
    boards.lastIndex = static_cast<std::int16_t>(i);
  }
  return {};
}

void KeepShownMoves(const ChessGame& game, ShownGameMoves& shown) {
  const auto moves = game.MoveHistory();
  std::copy(moves.begin(), moves.end(), shown.records.begin());
  shown.count = static_cast<std::int16_t>(moves.size());
}

void PrintGame(std::int32_t n, const GameEntry& entry) {
  std::string text(entry.text.View());
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  platform::ConsoleWriteLine(std::to_string(n));
  platform::ConsoleWriteLine(text);
}

}  // namespace

bool NeedsCleaning(std::string_view moveText) {
  return moveText.find_first_of("{($") != std::string_view::npos || moveText.find("...") != std::string_view::npos;
}

std::string CleanMoveText(std::string_view moveText) {
  std::vector<char> text(moveText.begin(), moveText.end());
  text.push_back('\0');
  BlankBracketsAndLineBreaks(text);
  // Numeric annotation glyphs ('$1', '$14') go with their digits; no brackets
  // are left at this point, so this strips the glyphs only.
  StripAnnotations(text.data());
  std::size_t length = CollapseBlanksZ(text.data());
  length = RemoveBlanksAfterPeriods(text.data(), length);
  RemoveBlackMoveNumbers(text.data(), length);
  length = CollapseBlanksZ(text.data());
  return std::string(text.data(), length);
}

std::string ReplayForShowing(const GameEntry& entry, const ShowGameStorage& storage) {
  TokenTable& tokens = storage.tokens;
  storage.game.ResetGame();
  const std::string_view moveText =
      entry.text.View().substr(entry.moveStart, static_cast<std::size_t>(entry.moveLength));
  bool ownCopy = NeedsCleaning(moveText);
  std::string copy = ownCopy ? CleanMoveText(moveText) : std::string();
  if (MayHoldEnPassantMark(ownCopy ? std::string_view(copy) : moveText)) {
    // En passant written apart ('dxe6 e.p.') is blanked in a copy.
    if (!ownCopy) copy = moveText;
    ownCopy = true;
    BlankEnPassantMarks(storage.game, copy.data(), copy.size());
    copy.erase(copy.find_last_not_of(' ') + 1);  // the tokenizer wants no blank at the end
    storage.game.ResetGame();
  }
  if (ownCopy) {
    const auto length = static_cast<std::int32_t>(copy.size());
    const GameEntry copyEntry{std::move(copy), 0, length, entry.result};
    TokenizeMoveText(tokens, copyEntry, MaxHalfMoves);
  } else {
    TokenizeMoveText(tokens, entry, MaxHalfMoves);
  }
  if (tokens.count > 0 && tokens.Token(tokens.count).view() == ";") --tokens.count;

  std::string badMove = ReplayIntoBoardList(storage.game, tokens, storage.boards);
  KeepShownMoves(storage.game, storage.shownMoves);
  return badMove;
}

bool ShowGame(const GameIndex& games, std::int32_t n, const ShowGameStorage& storage) {
  const GameEntry& entry = games.Game(n);
  const std::string badMove = ReplayForShowing(entry, storage);

  PrintGame(n, entry);
  if (!badMove.empty()) {
    Beep();
    platform::ConsoleWriteLine();
    platform::ConsoleWriteLine("Processing Incomplete");
    platform::ConsoleWriteLine();
    platform::ConsoleWriteLine(badMove);
  }
  if (PASSBOARDS(&storage.boards) != 0) return true;
  Beep();
  return false;
}

}  // namespace zenthor
