/*
 * Finds en-passant marks written as their own word and blanks them when they follow a capture en
 * passant. EnPassantMarkLength tests a word against the four spellings, or a leading "e.p." glued
 * to what follows. MayHoldEnPassantMark is the cheap pre-check over a whole text. After each move,
 * the replay asks JustCapturedEnPassant, and on true calls BlankEnPassantMarkAfter on the next
 * word in place.
 */
#include "interpreter/en_passant_marks.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "base/MiscUnit.h"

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

}  // namespace

std::size_t EnPassantMarkLength(std::string_view word) {
  for (const std::string_view mark : kMarks) {
    if (word.size() == mark.size() && CompareNoCase(word, mark) == 0) return word.size();
  }
  // A word such as 'e.p.dxe6' gives 4, so only the mark is blanked and the glued move is still
  // read.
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
      // A mark's "p" sits one character into "ep" and two into "e.p", "e.p." and "(ep)", so only
      // those two word starts are tried.
      for (std::size_t back = 1; back <= 2 && back <= at; ++back) {
        const std::size_t start = at - back;
        // The candidate start counts only at the text's beginning or right after a separator, so
        // 'Kep' is no mark.
        if (start > 0 && !IsWordSeparator(text[start - 1])) continue;
        if (EnPassantMarkLength(text.substr(start, WordEnd(text, at) - start)) != 0) return true;
      }
    }
  }
  return false;
}

bool JustCapturedEnPassant(const ChessGame& game) {
  const int n = game.halfMovesPlayed();
  if (n < 2) return false;
  const MoveRecord& capture = game.HistoryRecord(n);
  // A pawn move that keeps its file is no capture, so it cannot be one en passant.
  if (capture.piece != kPawn || capture.fromFile == capture.toFile) return false;
  const MoveRecord& step = game.HistoryRecord(n - 1);
  // After 1...d7-d5 and exd6, the step's file d equals the capture's target file, and its end rank
  // 5 equals the capture's start rank 5.
  return step.piece == kPawn && step.fromFile == capture.toFile && step.toFile == capture.toFile &&
         std::abs(step.toRank - step.fromRank) == 2 && step.toRank == capture.fromRank;
}

char* BlankEnPassantMarkAfter(char* end, const char* textEnd) {
  if (end >= textEnd) return end;
  // end points at the blank after the capture's word, so the next word begins one past it.
  char* word = end + 1;
  const char* wordEnd = word;
  while (wordEnd < textEnd && *wordEnd != ' ') ++wordEnd;
  const std::size_t mark = EnPassantMarkLength(std::string_view(word, static_cast<std::size_t>(wordEnd - word)));
  if (mark == 0) return end;
  std::memset(word, ' ', mark);
  // For 'dxe6 e.p.Nf3' the four mark characters become blanks and the last one is returned, so the
  // caller's step past it lands on 'Nf3'.
  return word + mark - 1;
}

}  // namespace zenthor
