// Playing a move as collections really spell it. The strict reader is tried
// first; when the move fails, the text is rewritten according to the code of
// the failure (a missing "x" or "+", "#", "=", "ep", 'o-o', a needless or
// missing hint) and tried again, and as a last resort the long forms ('e2e4',
// 'Ng1f3', 'ed') are turned into short algebraic notation. The version that
// is finally accepted is the one stored in the history.
#include <cstdlib>

#include "rules/chess_game.h"
#include "rules/internal_fault.h"

namespace zenthor {

namespace {

bool IsPromotionLetter(char c) { return c == 'B' || c == 'N' || c == 'Q' || c == 'R'; }

// Removes the first "#", the first "ep" and the first "=" of s, each when
// present; false when s holds none of them.
bool RemoveStrayMarks(MoveText& s) {
  bool changed = false;
  if (const int pos = s.Find("#"); pos != 0) {
    s.Remove(pos, 1);
    changed = true;
  }
  if (const int pos = s.Find("ep"); pos != 0) {
    s.Remove(pos, 2);
    changed = true;
  }
  if (const int pos = s.Find("="); pos != 0) {
    s.Remove(pos, 1);
    changed = true;
  }
  return changed;
}

// Rewrites an unreadable text; false when no rule applies.
bool RewriteUnreadable(MoveText& s) {
  const char first = s.At(1);
  if (s.size() < 3 && first != '0' && first != 'O' && first != 'o') return false;
  if (IsFileLetter(s.At(1)) && IsFileLetter(s.At(2)) && IsRankDigit(s.At(3))) {
    // A pawn capture without "x" ('ed5'); the marks the strict reader refuses
    // go too, wherever they stand ('fe8=Q+' -> 'fxe8Q+', 'fg5#' -> 'fxg5').
    s.Insert(2, 'x');
    RemoveStrayMarks(s);
    return true;
  }
  if (first == 'o') {
    for (int i = 1; i <= s.size(); ++i) {
      if (s.At(i) == 'o') s.Set(i, '0');
    }
    s.ReplaceAll("0-0", "00");  // '00' -> '0-0', '000' -> '0-0-0'
    return true;
  }
  if (first == '0') {
    s.ReplaceAll("0-0", "00");
    return true;
  }
  if (first == 'O') {
    s.ReplaceAll("O-O", "OO");
    return true;
  }
  return RemoveStrayMarks(s);
}

// Marks a capture before the destination square ('Nf3' -> 'Nxf3').
bool InsertCaptureMark(MoveText& s) {
  for (int k = s.size() - 1; k >= 2; --k) {
    if (IsFileLetter(s.At(k)) && IsRankDigit(s.At(k + 1))) {
      s.Insert(k, 'x');
      return true;
    }
  }
  return false;
}

// Marks a check after the destination and any promotion letter, before any
// annotation ('Nf3!' -> 'Nf3+!', 'e8Q' -> 'e8Q+', '0-0' -> '0-0+').
void InsertCheckMark(MoveText& s) {
  int k = 0;
  for (int i = 2; i <= s.size(); ++i) {
    if (IsFileLetter(s.At(i - 1)) && s.At(i) >= '1' && s.At(i) <= '9') {
      k = i;
      break;
    }
  }
  if (k == 0) {
    s.Insert(s.size() >= 5 ? 6 : 4, '+');
  } else if (k == s.size()) {
    s.Append('+');
  } else if (IsPromotionLetter(s.At(k + 1))) {
    s.Insert(k + 2, '+');
  } else {
    s.Insert(k + 1, '+');
  }
}

// The long forms a move that the short reader refuses may be written in.
enum class LongForm { kNone, kCoordinates, kPieceBothSquares, kPawnCaptureNoRank };

// Coordinates: 'e2e4', or with a separator ('e2-e4', 'e2xe4'), which goes.
bool IsCoordinateForm(MoveText& s) {
  if (!IsFileLetter(s.At(1)) || !IsRankDigit(s.At(2))) return false;
  if (IsFileLetter(s.At(3)) && IsRankDigit(s.At(4))) return true;
  if (s.size() >= 5 && IsFileLetter(s.At(4)) && IsRankDigit(s.At(5))) {
    s.Remove(3, 1);  // 'e2-e4', 'e2xe4'
    return true;
  }
  return false;
}

// A piece with both squares: 'Ng1f3', or with a separator ('Ng1-f3',
// 'Ng1xf3'), which goes.
bool IsPieceWithBothSquares(MoveText& s) {
  if (s.size() < 3 || std::string_view("BKNPQR").find(s.At(1)) == std::string_view::npos ||
      !IsFileLetter(s.At(2)) || !IsRankDigit(s.At(3))) {
    return false;
  }
  for (int k = 4; k <= s.size() - 1; ++k) {
    if (IsFileLetter(s.At(k)) && IsRankDigit(s.At(k + 1))) {
      if (k == 5) s.Remove(4, 1);  // 'Ng1-f3', 'Ng1xf3'
      return true;
    }
  }
  return false;
}

// A pawn capture without rank between neighbouring files: 'ed', 'exd',
// 'ed+'; s becomes the two file letters.
bool IsPawnCaptureWithoutRank(MoveText& s) {
  if ((s.size() != 2 && s.size() != 3) || !IsFileLetter(s.At(1))) return false;
  MoveText c = s;
  if (c.size() == 3) {
    if (c.At(2) == 'x' && IsFileLetter(c.At(3))) {
      c.Remove(2, 1);
    } else if (c.At(3) == '+') {
      c.Remove(3, 1);
    } else {
      return false;
    }
  }
  if (!IsFileLetter(c.At(2)) || std::abs(c.At(2) - c.At(1)) != 1) return false;
  s = c;
  return true;
}

// Which long form s is written in, with its separator removed.
LongForm RecogniseLongForm(MoveText& s) {
  if (IsCoordinateForm(s)) return LongForm::kCoordinates;
  if (IsPieceWithBothSquares(s)) return LongForm::kPieceBothSquares;
  if (IsPawnCaptureWithoutRank(s)) return LongForm::kPawnCaptureNoRank;
  return LongForm::kNone;
}

// A king's move in coordinates: the castling moves as '0-0' and '0-0-0',
// others with the king's letter and its file as a hint ('e1f2' -> 'Kef2').
void RewriteKingCoordinates(MoveText& s) {
  const std::string_view head = s.view().substr(0, 4);
  if (head == "e1g1" || head == "e8g8") {
    s = MoveText("0-0");
  } else if (head == "e1c1" || head == "e8c8") {
    s = MoveText("0-0-0");
  } else {
    s.Remove(2, 1);
    s.Insert(1, 'K');
  }
}

}  // namespace

bool ChessGame::PlayOnce(std::string_view text) {
  if (ParseMoveText(text) && ResolveMove()) ExecuteMove();
  return current_.failed == 0;
}

bool ChessGame::PlayWithRepair(const MoveText& text) {
  if (PlayOnce(text)) return true;
  return RepairMove(static_cast<MoveCode>(current_.code), text);
}

bool ChessGame::ApplyMoveText(std::string_view text) {
  if (PlayOnce(text)) return true;
  const std::uint8_t code = current_.code;
  if (RepairMove(static_cast<MoveCode>(code), text)) return true;
  if ((code == kMoveUnreadable || code == kOutOfRange) && ReadLongForm(text)) return true;
  return false;
}

bool ChessGame::RepairMove(MoveCode code, std::string_view text) {
  MoveText s(text.substr(0, kMoveTextLength));
  switch (code) {
    case kMoveUnreadable:
      if (!RewriteUnreadable(s)) return false;
      break;
    case kCaptureNotMarked:
      if (!InsertCaptureMark(s)) return false;
      break;
    case kNeedlessHint:
      s.Remove(2, 1);
      break;
    case kCheckNotMarked:
      InsertCheckMark(s);
      break;
    case kMateNotMarked: {
      const int pos = s.Find("+");
      if (pos == 0) Fault("9---Logic Error", 999, 7777);
      s.Insert(pos, '+');
      break;
    }
    case kAmbiguous:
      return TryDisambiguations(s);
    default:
      return false;
  }
  if (!ParseMoveText(s)) return false;
  if (ResolveMove()) ExecuteMove();
  if (current_.failed == 0) return true;
  return RepairMove(static_cast<MoveCode>(current_.code), s);
}

bool ChessGame::TryDisambiguations(std::string_view text) {
  const CandidateList& list = GetCandidates();
  if (list.count != 2) return false;
  const SquareRef first = list.entries[0];
  const SquareRef second = list.entries[1];
  const bool byFile = first.file != second.file;
  const char hints[2] = {
      byFile ? static_cast<char>('a' + first.file - 1) : static_cast<char>('0' + first.rank),
      byFile ? static_cast<char>('a' + second.file - 1) : static_cast<char>('0' + second.rank),
  };
  for (char hint : hints) {
    MoveText t(text);
    t.Insert(2, hint);
    if (!ParseMoveText(t) || !ResolveMove()) Fault("9---Logic", 666, 8324);
    ExecuteMove();
    if (current_.code == kCheckNotMarked && RepairMove(kCheckNotMarked, t)) return true;
    if (current_.failed == 0) return true;
  }
  return false;
}

bool ChessGame::ReadLongForm(std::string_view text) {
  MoveText s(text.substr(0, kMoveTextLength));
  const LongForm form = RecogniseLongForm(s);
  if (form == LongForm::kNone) {
    SetFailure(kMoveUnreadable);
    return false;
  }
  if (const int pos = s.Find("="); pos != 0) s.Remove(pos, 1);
  switch (form) {
    case LongForm::kCoordinates:
      return RewriteCoordinates(s) && PlayWithRepair(s);
    case LongForm::kPieceBothSquares:
      return PlayPieceWithBothSquares(s);
    case LongForm::kPawnCaptureNoRank:
      return CompletePawnCapture(s) && PlayWithRepair(s);
    case LongForm::kNone:
      break;
  }
  return false;
}

// 'e2e4' -> 'e4', 'e5d6' -> 'ed6', 'g1f3' -> 'Ngf3', 'e1g1' -> '0-0', by the
// piece on the from-square; false (code 16) when that square is empty.
bool ChessGame::RewriteCoordinates(MoveText& s) {
  const Square& from = board_[SquareIndex(s.At(2) - '0', s.At(1) - 'a' + 1)];
  switch (from.piece) {
    case kNoPiece:
      SetFailure(kNoPawnToMove);
      return false;
    case kPawn:
      if (s.At(1) == s.At(3)) {
        s.Remove(1, 2);  // 'e2e4' -> 'e4'
      } else {
        s.Remove(2, 1);  // 'e5d6' -> 'ed6'
      }
      return true;
    case kKing:
      RewriteKingCoordinates(s);
      return true;
    default:
      s.Remove(2, 1);  // 'g1f3' -> 'Ngf3'
      s.Insert(1, "?PNBRQ"[from.piece]);
      return true;
  }
}

// 'Ng1f3' is played as 'Ngf3', and when that fails as 'N1f3'.
bool ChessGame::PlayPieceWithBothSquares(const MoveText& s) {
  MoveText byFile = s;
  byFile.Remove(3, 1);  // 'Ng1f3' -> 'Ngf3'
  if (PlayWithRepair(byFile)) return true;
  MoveText byRank = s;
  byRank.Remove(2, 1);  // 'Ng1f3' -> 'N1f3'
  return PlayWithRepair(byRank);
}

// 'ed' -> 'exd5': the rank the capture lands on is looked up on the board;
// false (code 6) when no pawn can make it.
bool ChessGame::CompletePawnCapture(MoveText& s) {
  s.Insert(2, 'x');
  const int targetRank = FindCaptureRank(s.At(1) - 'a' + 1, s.At(3) - 'a' + 1);
  if (targetRank == 0) {
    SetFailure(kOutOfRange);
    return false;
  }
  s.Append(static_cast<char>('0' + targetRank));
  return true;
}

// The rank a pawn capture written without one ('exd') lands on: the first
// pawn of the mover on fromFile next to an enemy pawn (or a just-passed
// square) on toFile, ranks scanned from 2 to 7; failing that, next to any
// enemy piece from pawn to queen. 0 when there is none.
int ChessGame::FindCaptureRank(int fromFile, int toFile) const {
  const Board& board = board_;
  const Colour mover = SideToMove();
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 2; i <= 7; ++i) {
      const Square& pawn = board[SquareIndex(i, fromFile)];
      if (pawn.piece != kPawn || pawn.colour != mover) continue;
      for (int j = 2; j <= 7; ++j) {
        if (std::abs(i - j) != 1) continue;
        const Square& target = board[SquareIndex(j, toFile)];
        if (target.colour == mover) continue;
        const bool fits = pass == 0 ? (target.piece == kPawn || target.epMarker != 0)
                                    : (target.piece >= kPawn && target.piece <= kQueen);
        if (fits) return j;
      }
    }
  }
  return 0;
}

}  // namespace zenthor
