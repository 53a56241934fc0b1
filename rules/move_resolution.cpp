// Completing a read move against the board and playing it. Pieces are found by
// looking outward from the destination, in fixed direction orders, so that an
// ambiguous move always lists its candidates in the same order.
#include <cstdlib>

#include "rules/board_geometry.h"
#include "rules/chess_game.h"

namespace zenthor {

namespace {


std::int16_t I16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

void ChessGame::SetFailure(std::uint8_t code) {
  current_.code = code;
  current_.failed = 1;
}

bool ChessGame::ResolveMove() {
  MoveRecord& move = current_;
  if (move.piece != Castling && !OnBoard(move.toRank, move.toFile)) {
    SetFailure(OutOfRange);
    return false;
  }
  if (move.piece != Pawn && move.promotion != NoPiece) {
    SetFailure(PromotionForPiece);
    return false;
  }
  SearchResult found;
  switch (move.piece) {
    case Pawn:
      if (move.fromFile < 1 || move.fromFile > 8) {
        SetFailure(OutOfRange);
      } else if (move.capture != 0) {
        PawnCapture();
      } else {
        PawnAdvance();
      }
      return move.failed == 0;
    case Knight:
    case Bishop:
    case Rook:
    case Queen:
    case King:
      if (const std::uint8_t code = TargetRule(); code != MoveOk) {
        SetFailure(code);
        return false;
      }
      if (move.piece == Knight) {
        found = KnightSearch();
      } else if (move.piece == King) {
        found = KingSearch();
      } else {
        found = LineSearch(static_cast<PieceKind>(move.piece));
      }
      move.fromFile = found.file;
      move.fromRank = found.rank;
      if (found.code != MoveOk) SetFailure(found.code);
      return move.failed == 0;
    case Castling:
      CastlingRule();
      return move.failed == 0;
    default:
      Fault("9---Logic Error", 999, 5060);
  }
}

// The destination of a piece move: empty for a plain move, an enemy piece for
// a capture. Only the code is given back.
std::uint8_t ChessGame::TargetRule() const {
  const Square& target = At(current_.toRank, current_.toFile);
  if (current_.capture != 0) {
    if (target.piece == NoPiece) return NothingToCapture;
    if (target.colour == current_.side) return OwnPieceOnTarget;
    return MoveOk;
  }
  if (target.piece == NoPiece) return MoveOk;
  return target.colour == current_.side ? OwnPieceOnTarget : CaptureNotMarked;
}

// A pawn move without capture. Some checks record a code and go on, so that a
// later finding can replace it.
void ChessGame::PawnAdvance() {
  MoveRecord& move = current_;
  const bool lastRank = move.toRank == 1 || move.toRank == 8;
  if (lastRank && move.promotion == NoPiece) SetFailure(PromotionMissing);
  if (!lastRank && move.promotion != NoPiece) SetFailure(PromotionNeedless);
  if (At(move.toRank, move.toFile).piece != NoPiece) {
    SetFailure(PawnTargetOccupied);
    return;
  }
  const int forward = move.side == White ? 1 : -1;
  const int behind = move.toRank - forward;
  if (behind < 1 || behind > 8) {
    SetFailure(OutOfRange);
    return;
  }
  const Square& back = At(behind, move.toFile);
  if (back.piece == Pawn) {
    if (back.colour == move.side) {
      move.fromRank = I16(behind);
    } else {
      SetFailure(PathBlocked);
    }
    return;
  }
  if (back.piece != NoPiece) {
    SetFailure(PathBlocked);
    return;
  }
  const int two = move.toRank - 2 * forward;
  if (two != (move.side == White ? 2 : 7)) {
    SetFailure(BadDoubleStep);
    return;
  }
  const Square& start = At(two, move.fromFile);
  if (start.piece == Pawn && start.colour == move.side) {
    move.fromRank = I16(two);
  } else {
    SetFailure(NoPawnToMove);
  }
}

// A pawn capture, en passant included: an empty destination that carries the
// enemy's marker may be captured onto.
void ChessGame::PawnCapture() {
  MoveRecord& move = current_;
  const Square& target = At(move.toRank, move.toFile);
  if (target.piece == NoPiece && (target.epMarker == 0 || target.colour == move.side)) {
    SetFailure(NothingToCapture);
    return;
  }
  if (target.colour == move.side) {
    SetFailure(OwnPieceOnTarget);
    return;
  }
  move.fromRank = I16(move.side == White ? move.toRank - 1 : move.toRank + 1);
  if (!OnBoard(move.fromRank, move.fromFile) || At(move.fromRank, move.fromFile).piece != Pawn ||
      At(move.fromRank, move.fromFile).colour != move.side) {
    SetFailure(NoPawnToMove);
  }
  if (std::abs(move.toFile - move.fromFile) != 1) SetFailure(NoPieceReaches);
  const bool lastRank = move.toRank == 1 || move.toRank == 8;
  if (lastRank && move.promotion == NoPiece) SetFailure(PromotionMissing);
  if (!lastRank && move.promotion != NoPiece) SetFailure(PromotionNeedless);
}

ChessGame::SearchResult ChessGame::KnightSearch() {
  SquareRef found[kMaxCandidates];
  int count = 0;
  for (const auto& step : kKnightSteps) {
    const int rank = current_.toRank + step.rank;
    const int file = current_.toFile + step.file;
    if (!OnBoard(rank, file)) continue;
    const Square& square = At(rank, file);
    if (square.piece == Knight && square.colour == current_.side) found[count++] = {I16(file), I16(rank)};
  }
  return SelectCandidate(found, count, false, false);
}

// Walks outward from the destination. The first piece of the wanted kind on a
// walk is a candidate unless another piece stands before it.
ChessGame::SearchResult ChessGame::LineSearch(PieceKind kind) {
  SquareRef found[kMaxCandidates];
  int count = 0;
  bool seen = false;
  const int target = SquareIndex(current_.toRank, current_.toFile);
  const int first = kind == Rook ? kFirstOrthogonal : kFirstDiagonal;
  const int last = kind == Bishop ? kFirstOrthogonal : 8;
  for (int d = first; d < last; ++d) {
    bool blocked = false;
    int index = target;
    for (int k = kGeometry.rayLength[target][d]; k > 0; --k) {
      index += kDirectionDelta[d];
      const Square& square = board_[index];
      if (square.piece == NoPiece) continue;
      if (square.piece == kind && square.colour == current_.side) {
        seen = true;
        if (!blocked) {
          found[count++] = {I16(index % 8 + 1), I16(index / 8 + 1)};
          break;
        }
      } else {
        blocked = true;
      }
    }
  }
  return SelectCandidate(found, count, seen, true);
}

// The selection rule shared by the knight and line searches.
ChessGame::SearchResult ChessGame::SelectCandidate(const SquareRef* found, int count, bool seen, bool lineSearch) {
  SearchResult result;
  const bool hint = current_.disambiguation != 0;
  if (count == 1) {
    result.file = found[0].file;
    result.rank = found[0].rank;
    if (hint) result.code = NeedlessHint;
    return result;
  }
  if (count == 0) {
    result.code = (lineSearch && seen) ? PathBlocked : NoPieceReaches;
    return result;
  }
  if (!hint) {
    candidates_.count = I16(count);
    for (int i = 0; i < count; ++i) candidates_.entries[i] = found[i];
    result.code = Ambiguous;
    return result;
  }
  const bool byFile = current_.disambiguation == 2;
  auto line = [byFile](const SquareRef& s) { return byFile ? s.file : s.rank; };
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (line(found[i]) == line(found[j])) {
        result.code = HintShared;
        return result;
      }
    }
  }
  const int wanted = byFile ? current_.fromFile : current_.fromRank;
  for (int i = 0; i < count; ++i) {
    if (line(found[i]) == wanted) {
      result.file = found[i].file;
      result.rank = found[i].rank;
      return result;
    }
  }
  result.code = OutOfRange;
  return result;
}

ChessGame::SearchResult ChessGame::KingSearch() const {
  SearchResult result;
  for (const auto& step : kKingSteps) {
    const int rank = current_.toRank + step.rank;
    const int file = current_.toFile + step.file;
    if (!OnBoard(rank, file)) continue;
    const Square& square = At(rank, file);
    if (square.piece == King && square.colour == current_.side) {
      result.file = I16(file);
      result.rank = I16(rank);
    }
  }
  if (current_.disambiguation != 0) {
    result.code = NeedlessHint;
  } else if (result.rank == 0) {
    result.code = NoPieceReaches;
  }
  return result;
}

// Castling is allowed by the flags, empty squares between king and rook, and
// a king that is not in check and passes no attacked square.
void ChessGame::CastlingRule() {
  MoveRecord& move = current_;
  const Colour side = static_cast<Colour>(move.side);
  const CastlingFlags& flags = castling_[side == White ? 0 : 1];
  if (flags.castled != 0 || flags.kingMoved != 0) {
    SetFailure(CastlingRightsLost);
    return;
  }
  const int home = side == White ? 1 : 8;
  move.fromRank = move.toRank = I16(home);
  move.fromFile = 5;
  const bool kingSide = move.castling == 1;
  const int cornerFile = kingSide ? 8 : 1;
  // A rook captured on its corner leaves the flags as they were, so the corner
  // itself must still hold the side's rook.
  const Square& corner = At(home, cornerFile);
  if ((kingSide ? flags.kingRookMoved : flags.queenRookMoved) != 0 || corner.piece != Rook ||
      corner.colour != side) {
    SetFailure(CastlingRightsLost);
    return;
  }
  move.toFile = kingSide ? 7 : 3;
  const int firstFile = kingSide ? 6 : 2;
  const int lastFile = kingSide ? 7 : 4;
  for (int file = firstFile; file <= lastFile; ++file) {
    if (At(home, file).piece != NoPiece) {
      SetFailure(CastlingBlocked);
      return;
    }
  }
  if (IsKingAttacked(side)) {
    SetFailure(KingLeftAttacked);
    return;
  }
  const Board saved = board_;
  const Square king = At(home, 5);
  At(home, 5) = Square{};
  const int passFile = kingSide ? 6 : 4;
  At(home, passFile) = king;
  bool attacked = IsKingAttacked(side);
  if (!attacked) {
    At(home, passFile) = Square{};
    At(home, move.toFile) = king;
    attacked = IsKingAttacked(side);
  }
  board_ = saved;
  if (attacked) SetFailure(CastlingThroughCheck);
}

void ChessGame::ExecuteMove() {
  MoveRecord& move = current_;
  const Colour side = static_cast<Colour>(move.side);

  // Every square the move changes is noted with its old contents, so that a
  // rejected move can be taken back exactly.
  // (Field by field: copying whole three-byte squares through the stack
  // stalls the processor on every move.)
  int changedIndex[12];
  std::uint8_t oldPiece[12];
  std::uint8_t oldColour[12];
  std::uint8_t oldMarker[12];
  int changeCount = 0;
  auto set = [&](int index, Square value) {
    Square& square = board_[index];
    changedIndex[changeCount] = index;
    oldPiece[changeCount] = square.piece;
    oldColour[changeCount] = square.colour;
    oldMarker[changeCount] = square.epMarker;
    ++changeCount;
    square.piece = value.piece;
    square.colour = value.colour;
    square.epMarker = value.epMarker;
  };
  const int savedMarker = markerIndex_;

  const int to = SquareIndex(move.toRank, move.toFile);
  const int from = SquareIndex(move.fromRank, move.fromFile);
  const int forward = side == White ? 8 : -8;
  int takenEnPassant = -1;
  if (move.piece == Pawn && move.capture != 0 && board_[to].epMarker != 0) {
    takenEnPassant = to - forward;  // the pawn that stepped past the destination
    set(takenEnPassant, {NoPiece, NoColour, board_[takenEnPassant].epMarker});
  }
  // The marker of the previous move goes.
  if (markerIndex_ == kMarkerUnknown) {
    for (int index = 0; index < 64; ++index) {
      if (board_[index].epMarker != 0) set(index, {board_[index].piece, NoColour, 0});
    }
  } else if (markerIndex_ >= 0 && board_[markerIndex_].epMarker != 0) {
    set(markerIndex_, {board_[markerIndex_].piece, NoColour, 0});
  }
  markerIndex_ = -1;

  set(to, board_[from]);
  set(from, {NoPiece, NoColour, board_[from].epMarker});
  if (move.piece == Castling) {
    const int home = (move.toRank - 1) * 8;
    const int corner = home + (move.castling == 1 ? 7 : 0);
    const int rookTo = home + (move.castling == 1 ? 5 : 3);
    set(rookTo, board_[corner]);
    set(corner, {NoPiece, NoColour, board_[corner].epMarker});
  }
  if (move.piece == Pawn) {
    if (to - from == 2 * forward) {
      const int passed = from + forward;
      set(passed, {board_[passed].piece, side, 1});
      markerIndex_ = passed;
    }
    if (move.promotion != NoPiece) set(to, {move.promotion, board_[to].colour, board_[to].epMarker});
  }

  // Squares the move changed: the destination and the castling rook's new
  // square first, then the squares it emptied.
  int changed[5] = {to, -1, -1, -1, -1};
  int changedCount = 1;
  if (move.piece == Castling) changed[changedCount++] = SquareIndex(move.toRank, move.castling == 1 ? 6 : 4);
  const int firstVacated = changedCount;
  changed[changedCount++] = from;
  if (takenEnPassant >= 0) changed[changedCount++] = takenEnPassant;
  if (move.piece == Castling) changed[changedCount++] = SquareIndex(move.toRank, move.castling == 1 ? 8 : 1);

  const Colour enemy = Opponent(side);
  const bool kingMoved = move.piece == King || move.piece == Castling;
  const bool ownAttacked = (positionChecked_ && !inCheck_ && !kingMoved)
                               ? MoveLeavesKingAttacked(changed + firstVacated, changedCount - firstVacated)
                               : IsKingAttacked(side);
  std::uint8_t code = MoveOk;
  bool checks = false;
  if (ownAttacked) {
    code = KingLeftAttacked;
  } else {
    checks = positionChecked_ ? MoveGivesCheck(changed, changedCount) : IsKingAttacked(enemy);
    if (checks && move.check == 0) {
      code = CheckNotMarked;
    } else if (!checks && move.check != 0) {
      code = CheckMarkedWrongly;
    } else if (move.check != 0) {
      const bool mated = IsMated(enemy);
      if (mated && move.mate == 0) code = MateNotMarked;
      if (!mated && move.mate != 0) code = MateMarkedWrongly;
    }
  }
  if (code != MoveOk) {
    SetFailure(code);
    while (changeCount > 0) {
      --changeCount;
      Square& square = board_[changedIndex[changeCount]];
      square.piece = oldPiece[changeCount];
      square.colour = oldColour[changeCount];
      square.epMarker = oldMarker[changeCount];
    }
    markerIndex_ = savedMarker;
    return;
  }

  ++halfMovesPlayed_;
  inCheck_ = checks;
  if (kingMoved) kingCache_[side == White ? 0 : 1] = {move.toFile, move.toRank};
  CastlingFlags& flags = castling_[side == White ? 0 : 1];
  const int home = side == White ? 1 : 8;
  if (move.piece == Castling) {
    flags.castled = 1;
  } else if (move.piece == Rook && flags.castled == 0 && move.fromRank == home) {
    if (move.fromFile == 1) flags.queenRookMoved = 1;
    if (move.fromFile == 8) flags.kingRookMoved = 1;
  } else if (move.piece == King) {
    flags.kingMoved = 1;
  }
  history_[halfMovesPlayed_ - 1] = move;
}

}  // namespace zenthor
