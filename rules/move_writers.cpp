// Writing a played move back: short algebraic as the reader accepts it, the
// from-to form of the position exchange, and ICCF numeric notation.
#include "rules/chess_game.h"

namespace zenthor {

namespace {

// Files 1 to 8 map to 'a' to 'h'; the value is not range-checked.
char FileLetter(int file) { return static_cast<char>('a' + file - 1); }
// Also writes file numbers in the ICCF form, where file 5 becomes '5'.
char RankDigit(int rank) { return static_cast<char>('0' + rank); }

char PieceLetter(int piece) {
  switch (piece) {
    case kKnight: return 'N';
    case kBishop: return 'B';
    case kRook: return 'R';
    case kQueen: return 'Q';
    case kKing: return 'K';
    default: return '?';
  }
}

// Any piece other than queen, rook or bishop is written as 'N'.
char PromotionLetter(int piece) {
  switch (piece) {
    case kQueen: return 'Q';
    case kRook: return 'R';
    case kBishop: return 'B';
    default: return 'N';
  }
}

}  // namespace

// The from-file is written when disambiguation is 2 and the from-rank when it is 1, matching what
// SelectCandidate reads from the same field.
MoveText FormatSan(const MoveRecord& record) {
  MoveText text;
  if (record.piece == kPawn) {
    if (record.capture != 0) {
      text.Append(FileLetter(record.fromFile));
      text.Append('x');
    }
    text.Append(FileLetter(record.toFile));
    text.Append(RankDigit(record.toRank));
    if (record.promotion != kNoPiece) text.Append(PromotionLetter(record.promotion));
  } else if (record.piece == kCastling) {
    // Castling is written with zeros here; FormatLongMove uses the letter O.
    text.Append(record.castling == 1 ? "0-0" : "0-0-0");
  } else {
    text.Append(PieceLetter(record.piece));
    if (record.disambiguation == 2) text.Append(FileLetter(record.fromFile));
    if (record.disambiguation == 1) text.Append(RankDigit(record.fromRank));
    if (record.capture != 0) text.Append('x');
    text.Append(FileLetter(record.toFile));
    text.Append(RankDigit(record.toRank));
  }
  // Only the annotation's characters before its first blank are copied.
  for (char c : record.annotation) {
    if (c == ' ') break;
    text.Append(c);
  }
  // The result is cut to kMoveTextLength (8) characters, so a long annotation is cut short:
  // "exd8Q" plus "+!!" gives "exd8Q+!!".
  text.Truncate(kMoveTextLength);
  return text;
}

MoveText FormatLongMove(const MoveRecord& record) {
  MoveText text;
  if (record.piece == kCastling) {
    text.Append(record.castling == 1 ? "O-O" : "O-O-O");
    return text;
  }
  text.Append(FileLetter(record.fromFile));
  text.Append(RankDigit(record.fromRank));
  text.Append(record.capture != 0 ? 'x' : '-');
  text.Append(FileLetter(record.toFile));
  text.Append(RankDigit(record.toRank));
  return text;
}

// Each square is written as its file digit, then its rank digit, so e2 to e4 gives "5254".
MoveText FormatIccfMove(const MoveRecord& record, int n) {
  if (record.piece == kCastling) {
    // The colour of a castling is taken from n alone: an odd half-move counts as White's.
    const bool white = n % 2 == 1;
    if (record.castling == 1) return MoveText(white ? "5171" : "5878");
    return MoveText(white ? "5131" : "5838");
  }
  MoveText text;
  text.Append(RankDigit(record.fromFile));
  text.Append(RankDigit(record.fromRank));
  text.Append(RankDigit(record.toFile));
  text.Append(RankDigit(record.toRank));
  return text;
}

MoveText ChessGame::WriteSan(int n) const {
  // n counts from 1; any value outside 1 to halfMovesPlayed_ goes to Fault before history_ is
  // read.
  if (n < 1 || n > halfMovesPlayed_) Fault("9---Logic Error (HalfMove)", n, 5070);
  return FormatSan(history_[n - 1]);
}

MoveText ChessGame::WriteLongMove(int n) const {
  if (n < 1 || n > halfMovesPlayed_) Fault("9---Logic Error", n, 5071);
  return FormatLongMove(history_[n - 1]);
}

MoveText ChessGame::WriteIccfMove(int n) const {
  if (n < 1 || n > halfMovesPlayed_) Fault("9---Logic Error", n, 5072);
  return FormatIccfMove(history_[n - 1], n);
}

}  // namespace zenthor
