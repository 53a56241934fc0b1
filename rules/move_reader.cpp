// The strict reader of one move in short algebraic notation. It accepts one
// exact spelling family and leaves every other spelling to the move repair.
#include <cstdint>

#include "rules/chess_game.h"

namespace zenthor {

namespace {

std::int16_t FileValue(char c) { return static_cast<std::int16_t>(static_cast<unsigned char>(c) - 'a' + 1); }
std::int16_t DigitValue(char c) { return static_cast<std::int16_t>(static_cast<unsigned char>(c) - '0'); }

std::uint8_t PieceOfLetter(char c) {
  switch (c) {
    case 'N': return kKnight;
    case 'B': return kBishop;
    case 'R': return kRook;
    case 'Q': return kQueen;
    case 'K': return kKing;
    default: return kNoPiece;
  }
}

}  // namespace

bool ChessGame::ParseMoveText(std::string_view text) {
  text = text.substr(0, kMoveTextLength);
  // Field by field rather than from a temporary record, which would stall the
  // processor on every move.
  MoveRecord& r = current_;
  r.fromFile = r.fromRank = r.toFile = r.toRank = 0;
  r.code = r.piece = r.promotion = r.disambiguation = r.castling = 0;
  r.capture = r.failed = r.check = r.mate = 0;
  r.annotation = {' ', ' ', ' '};
  r.side = SideToMove();
  auto fail = [this] {
    current_.failed = 1;
    current_.code = kMoveUnreadable;
    return false;
  };
  if (text.size() < 2) return fail();

  const int length = static_cast<int>(text.size());
  int suffixStart = length;  // 0-based index of the first suffix character
  const char first = text[0];
  if (IsFileLetter(first)) {
    current_.piece = kPawn;
    current_.fromFile = FileValue(first);
    if (text[1] == 'x') {
      if (length < 4) return fail();
      current_.capture = 1;
      current_.toFile = FileValue(text[2]);
      current_.toRank = DigitValue(text[3]);
      suffixStart = 4;
    } else {
      current_.toFile = current_.fromFile;
      current_.toRank = DigitValue(text[1]);
      suffixStart = 2;
    }
  } else if (const std::uint8_t piece = PieceOfLetter(first); piece != kNoPiece) {
    current_.piece = piece;
    if (!ReadPieceMove(text, suffixStart)) return fail();
  } else if (first == 'O' || first == '0') {
    current_.piece = kCastling;
    const std::string_view longForm = first == 'O' ? "O-O-O" : "0-0-0";
    if (text.substr(0, 5) == longForm) {
      current_.castling = 2;
      suffixStart = 5;
    } else if (text.substr(0, 3) == longForm.substr(0, 3)) {
      current_.castling = 1;
      suffixStart = 3;
    } else {
      return fail();
    }
  } else {
    return fail();
  }

  if (suffixStart < length && !ReadSuffix(text.substr(static_cast<std::size_t>(suffixStart)))) return fail();
  return current_.failed == 0;
}

// Piece letter, optional from-file or from-rank, optional "x", square. On
// success suffixStart is the index just after the destination's rank digit.
bool ChessGame::ReadPieceMove(std::string_view text, int& suffixStart) {
  int p = 0;  // position (from 1) of the last digit 1 to 8
  for (int i = static_cast<int>(text.size()); i >= 1; --i) {
    if (IsRankDigit(text[i - 1])) {
      p = i;
      break;
    }
  }
  if (p < 3 || p > 5) return false;
  const char fileChar = text[p - 2];
  if (!IsFileLetter(fileChar)) return false;
  current_.toRank = DigitValue(text[p - 1]);
  current_.toFile = FileValue(fileChar);
  suffixStart = p;
  if (p == 3) return true;
  if (text[p - 3] == 'x') {
    current_.capture = 1;
    if (p == 4) return true;
  } else if (p != 4) {
    return false;
  }
  const char hint = text[1];
  if (IsRankDigit(hint)) {
    current_.fromRank = DigitValue(hint);
    current_.disambiguation = 1;
  } else if (IsFileLetter(hint)) {
    current_.fromFile = FileValue(hint);
    current_.disambiguation = 2;
  } else {
    return false;
  }
  return true;
}

// Optional promotion letter, then up to three of "!", "?", "+".
bool ChessGame::ReadSuffix(std::string_view suffix) {
  switch (suffix[0]) {
    case 'B': current_.promotion = kBishop; break;
    case 'N': current_.promotion = kKnight; break;
    case 'Q': current_.promotion = kQueen; break;
    case 'R': current_.promotion = kRook; break;
    default: break;
  }
  if (current_.promotion != kNoPiece) {
    if (suffix.size() == 1) return true;
    suffix.remove_prefix(1);
  }
  const std::size_t n = suffix.size();
  if (n > 3) return false;
  if (n == 3 && suffix[0] == suffix[1] && suffix[1] == suffix[2]) return false;
  for (std::size_t i = 0; i < n; ++i) {
    const char c = suffix[i];
    if (c != '!' && c != '+' && c != '?') return false;
    current_.annotation[i] = c;
    if (c != '+') continue;
    if (i == 0) {
      current_.check = 1;
    } else if (i == 1 && suffix[0] == '+') {
      current_.mate = 1;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace zenthor
