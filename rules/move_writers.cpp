// Writing a played move back: short algebraic as the reader accepts it, the
// from-to form of the position exchange, and ICCF numeric notation.
#include "rules/chess_game.h"

namespace zenthor {

namespace {

char FileLetter(int file) { return static_cast<char>('a' + file - 1); }
char RankDigit(int rank) { return static_cast<char>('0' + rank); }

char PieceLetter(int piece) {
  switch (piece) {
    case Knight: return 'N';
    case Bishop: return 'B';
    case Rook: return 'R';
    case Queen: return 'Q';
    case King: return 'K';
    default: return '?';
  }
}

char PromotionLetter(int piece) {
  switch (piece) {
    case Queen: return 'Q';
    case Rook: return 'R';
    case Bishop: return 'B';
    default: return 'N';
  }
}

}  // namespace

MoveText FormatSan(const MoveRecord& record) {
  MoveText text;
  if (record.piece == Pawn) {
    if (record.capture != 0) {
      text.Append(FileLetter(record.fromFile));
      text.Append('x');
    }
    text.Append(FileLetter(record.toFile));
    text.Append(RankDigit(record.toRank));
    if (record.promotion != NoPiece) text.Append(PromotionLetter(record.promotion));
  } else if (record.piece == Castling) {
    text.Append(record.castling == 1 ? "0-0" : "0-0-0");
  } else {
    text.Append(PieceLetter(record.piece));
    if (record.disambiguation == 2) text.Append(FileLetter(record.fromFile));
    if (record.disambiguation == 1) text.Append(RankDigit(record.fromRank));
    if (record.capture != 0) text.Append('x');
    text.Append(FileLetter(record.toFile));
    text.Append(RankDigit(record.toRank));
  }
  for (char c : record.annotation) {
    if (c == ' ') break;
    text.Append(c);
  }
  text.Truncate(kMoveTextLength);
  return text;
}

MoveText FormatLongMove(const MoveRecord& record) {
  MoveText text;
  if (record.piece == Castling) {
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

MoveText FormatIccfMove(const MoveRecord& record, int n) {
  if (record.piece == Castling) {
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
