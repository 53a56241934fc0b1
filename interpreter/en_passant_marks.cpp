#include "interpreter/en_passant_marks.h"

#include <array>
#include <cstring>

#include "base/MiscUnit.h"
#include "interpreter/replay.h"

namespace zenthor {

namespace {

constexpr std::array<std::string_view, 4> kMarks{"ep", "e.p", "e.p.", "(ep)"};
constexpr std::string_view kGluedMark = "e.p.";

bool IsWordSeparator(char c) { return c == ' ' || c == '\r'; }

bool StartsWithNoCase(std::string_view text, std::string_view start) {
  return text.size() >= start.size() && CompareNoCase(text.substr(0, start.size()), start) == 0;
}

std::size_t WordEnd(std::string_view text, std::size_t from) {
  while (from < text.size() && !IsWordSeparator(text[from])) ++from;
  return from;
}

// Whether the move just played (the last of the history) was a pawn capture
// onto the square that before held the en-passant marker.
bool WasEnPassantCapture(const ChessGame& game, const Board& before) {
  const MoveRecord& move = game.HistoryRecord(game.halfMovesPlayed());
  return move.piece == kPawn && move.fromFile != move.toFile &&
         before[static_cast<std::size_t>(SquareIndex(move.toRank, move.toFile))].epMarker != 0;
}

}  // namespace

std::size_t EnPassantMarkLength(std::string_view word) {
  for (const std::string_view mark : kMarks) {
    if (word.size() == mark.size() && CompareNoCase(word, mark) == 0) return word.size();
  }
  return StartsWithNoCase(word, kGluedMark) ? kGluedMark.size() : 0;
}

bool MayHoldEnPassantMark(std::string_view text) {
  // Every mark holds a "p" as its second or third character; memchr finds
  // the rare "p" of a move text quickly.
  for (const char letter : {'p', 'P'}) {
    for (std::size_t at = 0;; ++at) {
      const void* found = std::memchr(text.data() + at, letter, text.size() - at);
      if (found == nullptr) break;
      at = static_cast<std::size_t>(static_cast<const char*>(found) - text.data());
      for (std::size_t back = 1; back <= 2 && back <= at; ++back) {
        const std::size_t start = at - back;
        if (start > 0 && !IsWordSeparator(text[start - 1])) continue;
        if (EnPassantMarkLength(text.substr(start, WordEnd(text, at) - start)) != 0) return true;
      }
    }
  }
  return false;
}

void BlankEnPassantMarks(ChessGame& game, char* text, std::size_t length) {
  const std::string_view view(text, length);
  game.ResetGame();
  Board before{};
  bool afterEnPassant = false;
  std::size_t at = 0;
  while (at < length && game.halfMovesPlayed() < MaxHalfMoves) {
    if (IsWordSeparator(text[at])) {
      ++at;
      continue;
    }
    const std::size_t end = WordEnd(view, at);
    if (afterEnPassant) {
      afterEnPassant = false;
      if (const std::size_t mark = EnPassantMarkLength(view.substr(at, end - at)); mark != 0) {
        std::memset(text + at, ' ', mark);
        at += mark;  // what was glued to "e.p." is the next word
        continue;
      }
    }
    const std::string_view move = MoveOfWord(view.substr(at, end - at));
    if (!move.empty()) {
      game.ExportBoard(before, false);
      if (!game.ApplyMoveText(move)) return;
      afterEnPassant = WasEnPassantCapture(game, before);
    }
    at = end;
  }
}

}  // namespace zenthor
