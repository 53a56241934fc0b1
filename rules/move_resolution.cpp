// Completing a read move against the board and playing it. Pieces are found by
// looking outward from the destination, in fixed direction orders, so that an
// ambiguous move always lists its candidates in the same order.
#include <bit>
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
  if (move.piece != kCastling && !OnBoard(move.toRank, move.toFile)) {
    SetFailure(kOutOfRange);
    return false;
  }
  if (move.piece != kPawn && move.promotion != kNoPiece) {
    SetFailure(kPromotionForPiece);
    return false;
  }
  SearchResult found;
  switch (move.piece) {
    case kPawn:
      if (move.fromFile < 1 || move.fromFile > 8) {
        SetFailure(kOutOfRange);
      } else if (move.capture != 0) {
        PawnCapture();
      } else {
        PawnAdvance();
      }
      return move.failed == 0;
    case kKnight:
    case kBishop:
    case kRook:
    case kQueen:
    case kKing:
      if (const std::uint8_t code = TargetRule(); code != kMoveOk) {
        SetFailure(code);
        return false;
      }
      if (move.piece == kKnight) {
        found = KnightSearch();
      } else if (move.piece == kKing) {
        found = KingSearch();
      } else {
        found = LineSearch(static_cast<PieceKind>(move.piece));
      }
      move.fromFile = found.file;
      move.fromRank = found.rank;
      if (found.code != kMoveOk) SetFailure(found.code);
      return move.failed == 0;
    case kCastling:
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
    if (target.piece == kNoPiece) return kNothingToCapture;
    if (target.colour == current_.side) return kOwnPieceOnTarget;
    return kMoveOk;
  }
  if (target.piece == kNoPiece) return kMoveOk;
  return target.colour == current_.side ? kOwnPieceOnTarget : kCaptureNotMarked;
}

// A pawn move without capture. Some checks record a code and go on, so that a
// later finding can replace it.
void ChessGame::PawnAdvance() {
  MoveRecord& move = current_;
  const bool lastRank = move.toRank == 1 || move.toRank == 8;
  if (lastRank && move.promotion == kNoPiece) SetFailure(kPromotionMissing);
  if (!lastRank && move.promotion != kNoPiece) SetFailure(kPromotionNeedless);
  if (At(move.toRank, move.toFile).piece != kNoPiece) {
    SetFailure(kPawnTargetOccupied);
    return;
  }
  const int forward = move.side == kWhite ? 1 : -1;
  const int behind = move.toRank - forward;
  if (behind < 1 || behind > 8) {
    SetFailure(kOutOfRange);
    return;
  }
  const Square& back = At(behind, move.toFile);
  if (back.piece == kPawn) {
    if (back.colour == move.side) {
      move.fromRank = I16(behind);
    } else {
      SetFailure(kPathBlocked);
    }
    return;
  }
  if (back.piece != kNoPiece) {
    SetFailure(kPathBlocked);
    return;
  }
  const int two = move.toRank - 2 * forward;
  if (two != (move.side == kWhite ? 2 : 7)) {
    SetFailure(kBadDoubleStep);
    return;
  }
  const Square& start = At(two, move.fromFile);
  if (start.piece == kPawn && start.colour == move.side) {
    move.fromRank = I16(two);
  } else {
    SetFailure(kNoPawnToMove);
  }
}

// A pawn capture, en passant included: an empty destination that carries the
// enemy's marker may be captured onto.
void ChessGame::PawnCapture() {
  MoveRecord& move = current_;
  const Square& target = At(move.toRank, move.toFile);
  if (target.piece == kNoPiece && (target.epMarker == 0 || target.colour == move.side)) {
    SetFailure(kNothingToCapture);
    return;
  }
  if (target.colour == move.side) {
    SetFailure(kOwnPieceOnTarget);
    return;
  }
  move.fromRank = I16(move.side == kWhite ? move.toRank - 1 : move.toRank + 1);
  if (!OnBoard(move.fromRank, move.fromFile) || At(move.fromRank, move.fromFile).piece != kPawn ||
      At(move.fromRank, move.fromFile).colour != move.side) {
    SetFailure(kNoPawnToMove);
  }
  if (std::abs(move.toFile - move.fromFile) != 1) SetFailure(kNoPieceReaches);
  const bool lastRank = move.toRank == 1 || move.toRank == 8;
  if (lastRank && move.promotion == kNoPiece) SetFailure(kPromotionMissing);
  if (!lastRank && move.promotion != kNoPiece) SetFailure(kPromotionNeedless);
}

// Several knights are listed in the order of the jumps.
ChessGame::SearchResult ChessGame::KnightSearch() {
  SquareRef found[kMaxCandidates];
  int count = 0;
  const int target = SquareIndex(current_.toRank, current_.toFile);
  const std::uint64_t knights = kGeometry.knightJumps[target] & bits_.Of(static_cast<Colour>(current_.side), kKnight);
  if (knights != 0 && (knights & (knights - 1)) == 0) {
    const int index = std::countr_zero(knights);
    found[count++] = {I16(index % 8 + 1), I16(index / 8 + 1)};
    return SelectCandidate(found, count, false, false);
  }
  const auto& jumps = kGeometry.knightTargets[target];
  for (int k = 0; k < kGeometry.knightCount[target] && knights != 0; ++k) {
    if ((knights >> jumps[k] & 1) != 0) found[count++] = {I16(jumps[k] % 8 + 1), I16(jumps[k] / 8 + 1)};
  }
  return SelectCandidate(found, count, false, false);
}

// The pieces of the wanted kind and side on the lines from the destination
// that nothing stands before are the candidates, listed in the order of the
// directions (at most one a direction).
ChessGame::SearchResult ChessGame::LineSearch(PieceKind kind) {
  SquareRef found[kMaxCandidates];
  int directions[kMaxCandidates];
  int count = 0;
  const int target = SquareIndex(current_.toRank, current_.toFile);
  const std::uint64_t lines = (kind == kRook ? 0 : kGeometry.diagonals[target]) |
                              (kind == kBishop ? 0 : kGeometry.orthogonals[target]);
  // Blocked or not, a piece on a line tells a blocked move from an impossible one.
  const std::uint64_t mine = lines & bits_.Of(static_cast<Colour>(current_.side), kind);
  for (std::uint64_t rest = mine; rest != 0; rest &= rest - 1) {
    const int index = std::countr_zero(rest);
    const int d = kGeometry.direction[target][index];
    if ((Between(target, index, d) & bits_.occupied) != 0) continue;
    int at = count++;
    for (; at > 0 && directions[at - 1] > d; --at) {
      found[at] = found[at - 1];
      directions[at] = directions[at - 1];
    }
    found[at] = {I16(index % 8 + 1), I16(index / 8 + 1)};
    directions[at] = d;
  }
  return SelectCandidate(found, count, mine != 0, true);
}

// The selection rule shared by the knight and line searches.
ChessGame::SearchResult ChessGame::SelectCandidate(const SquareRef* found, int count, bool seen, bool lineSearch) {
  SearchResult result;
  const bool hint = current_.disambiguation != 0;
  if (count == 1) {
    result.file = found[0].file;
    result.rank = found[0].rank;
    if (hint) result.code = kNeedlessHint;
    return result;
  }
  if (count == 0) {
    result.code = (lineSearch && seen) ? kPathBlocked : kNoPieceReaches;
    return result;
  }
  if (!hint) {
    candidates_.count = I16(count);
    for (int i = 0; i < count; ++i) candidates_.entries[i] = found[i];
    result.code = kAmbiguous;
    return result;
  }
  const bool byFile = current_.disambiguation == 2;
  auto line = [byFile](const SquareRef& s) { return byFile ? s.file : s.rank; };
  for (int i = 0; i < count; ++i) {
    for (int j = i + 1; j < count; ++j) {
      if (line(found[i]) == line(found[j])) {
        result.code = kHintShared;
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
  result.code = kOutOfRange;
  return result;
}

ChessGame::SearchResult ChessGame::KingSearch() const {
  SearchResult result;
  const std::uint64_t kings = kGeometry.neighbours[SquareIndex(current_.toRank, current_.toFile)] &
                              bits_.Of(static_cast<Colour>(current_.side), kKing);
  const bool several = (kings & (kings - 1)) != 0;
  if (kings != 0 && !several) {
    const int index = std::countr_zero(kings);
    result.file = I16(index % 8 + 1);
    result.rank = I16(index / 8 + 1);
  }
  // Of several kings (a position put on the board directly) the last in the
  // order of the steps.
  for (const auto& step : kKingSteps) {
    if (!several) break;
    const int rank = current_.toRank + step.rank;
    const int file = current_.toFile + step.file;
    if (!OnBoard(rank, file)) continue;
    const Square& square = At(rank, file);
    if (square.piece == kKing && square.colour == current_.side) {
      result.file = I16(file);
      result.rank = I16(rank);
    }
  }
  if (current_.disambiguation != 0) {
    result.code = kNeedlessHint;
  } else if (result.rank == 0) {
    result.code = kNoPieceReaches;
  }
  return result;
}

// Castling is allowed by the flags, empty squares between king and rook, and
// a king that is not in check and passes no attacked square.
void ChessGame::CastlingRule() {
  MoveRecord& move = current_;
  const Colour side = static_cast<Colour>(move.side);
  const CastlingFlags& flags = castling_[side == kWhite ? 0 : 1];
  if (flags.castled != 0 || flags.kingMoved != 0) {
    SetFailure(kCastlingRightsLost);
    return;
  }
  const int home = side == kWhite ? 1 : 8;
  move.fromRank = move.toRank = I16(home);
  move.fromFile = 5;
  const bool kingSide = move.castling == 1;
  const int cornerFile = kingSide ? 8 : 1;
  // A rook captured on its corner leaves the flags as they were, so the corner
  // itself must still hold the side's rook.
  const Square& corner = At(home, cornerFile);
  if ((kingSide ? flags.kingRookMoved : flags.queenRookMoved) != 0 || corner.piece != kRook ||
      corner.colour != side) {
    SetFailure(kCastlingRightsLost);
    return;
  }
  move.toFile = kingSide ? 7 : 3;
  const int firstFile = kingSide ? 6 : 2;
  const int lastFile = kingSide ? 7 : 4;
  for (int file = firstFile; file <= lastFile; ++file) {
    if (At(home, file).piece != kNoPiece) {
      SetFailure(kCastlingBlocked);
      return;
    }
  }
  if (IsKingAttacked(side)) {
    SetFailure(kKingLeftAttacked);
    return;
  }
  const Board saved = board_;
  const BoardBits savedBits = bits_;
  const Square king = At(home, 5);
  Put(SquareIndex(home, 5), Square{});
  const int passFile = kingSide ? 6 : 4;
  Put(SquareIndex(home, passFile), king);
  bool attacked = IsKingAttacked(side);
  if (!attacked) {
    Put(SquareIndex(home, passFile), Square{});
    Put(SquareIndex(home, move.toFile), king);
    attacked = IsKingAttacked(side);
  }
  board_ = saved;
  bits_ = savedBits;
  if (attacked) SetFailure(kCastlingThroughCheck);
}

// The squares a move changed, with their old contents, so that a rejected move
// can be taken back exactly. Kept field by field: copying whole three-byte
// squares through the stack stalls the processor on every move.
struct ChessGame::MoveUndo {
  struct Change {
    int index;
    std::uint8_t piece;
    std::uint8_t colour;
    std::uint8_t marker;
  };
  // Two squares of the move, the rook's two, the pawn taken en passant, the
  // square passed over and the old markers (every one after SetBoard).
  static constexpr int kMaxChanges = 12;
  Change changes[kMaxChanges];
  int count = 0;
  int markerIndex = -1;  // the model's marker square before the move
};

// The squares the check tests look at: the destination and the castling
// rook's new square first, then (from firstVacated on) the squares the move
// emptied.
struct ChessGame::ChangedSquares {
  int index[5];
  int count;
  int firstVacated;
};

// Writes one square of the move, noting its old contents in undo.
inline void ChessGame::PutNoted(MoveUndo& undo, int index, Square value) {
  const Square& square = board_[index];
  MoveUndo::Change& change = undo.changes[undo.count++];
  change.index = index;
  change.piece = square.piece;
  change.colour = square.colour;
  change.marker = square.epMarker;
  Put(index, value);
}

// Puts back every square undo noted, last first, and the marker square.
inline void ChessGame::TakeBack(const MoveUndo& undo) {
  for (int k = undo.count - 1; k >= 0; --k) {
    const MoveUndo::Change& change = undo.changes[k];
    Put(change.index, {change.piece, change.colour, change.marker});
  }
  markerIndex_ = undo.markerIndex;
}

// The marker of the previous move goes: from its known square, or from every
// square after SetBoard.
inline void ChessGame::ClearPassedMarker(MoveUndo& undo) {
  if (markerIndex_ == kMarkerUnknown) {
    for (int index = 0; index < 64; ++index) {
      if (board_[index].epMarker != 0) PutNoted(undo, index, {board_[index].piece, kNoColour, 0});
    }
  } else if (markerIndex_ >= 0 && board_[markerIndex_].epMarker != 0) {
    PutNoted(undo, markerIndex_, {board_[markerIndex_].piece, kNoColour, 0});
  }
  markerIndex_ = -1;
}

// Moves the pieces of the current record on the board (the rook of a
// castling, the pawn taken en passant, a promotion, the square a pawn passes
// over), noting every change in undo.
inline ChessGame::ChangedSquares ChessGame::PlaceMove(MoveUndo& undo) {
  const MoveRecord& move = current_;
  const int to = SquareIndex(move.toRank, move.toFile);
  const int from = SquareIndex(move.fromRank, move.fromFile);
  const int forward = move.side == kWhite ? 8 : -8;
  int takenEnPassant = -1;
  if (move.piece == kPawn && move.capture != 0 && board_[to].epMarker != 0) {
    takenEnPassant = to - forward;  // the pawn that stepped past the destination
    PutNoted(undo, takenEnPassant, {kNoPiece, kNoColour, board_[takenEnPassant].epMarker});
  }
  ClearPassedMarker(undo);
  PutNoted(undo, to, board_[from]);
  PutNoted(undo, from, {kNoPiece, kNoColour, board_[from].epMarker});
  ChangedSquares changed{{to, -1, -1, -1, -1}, 1, 1};
  if (move.piece == kCastling) {
    const int home = (move.toRank - 1) * 8;
    const int corner = home + (move.castling == 1 ? 7 : 0);
    const int rookTo = home + (move.castling == 1 ? 5 : 3);
    PutNoted(undo, rookTo, board_[corner]);
    PutNoted(undo, corner, {kNoPiece, kNoColour, board_[corner].epMarker});
    changed.index[changed.count++] = rookTo;
    changed.firstVacated = changed.count;
    changed.index[changed.count++] = from;
    changed.index[changed.count++] = corner;
    return changed;
  }
  if (move.piece == kPawn) {
    if (to - from == 2 * forward) {
      const int passed = from + forward;
      PutNoted(undo, passed, {board_[passed].piece, static_cast<Colour>(move.side), 1});
      markerIndex_ = passed;
    }
    if (move.promotion != kNoPiece) PutNoted(undo, to, {move.promotion, board_[to].colour, board_[to].epMarker});
  }
  changed.index[changed.count++] = from;
  if (takenEnPassant >= 0) changed.index[changed.count++] = takenEnPassant;
  return changed;
}

// True when the move just placed leaves the mover's king attacked. From a
// position reached by play the mover has one king, on the destination after
// a king move, and only the lines through the emptied squares can open.
inline bool ChessGame::OwnKingLeftAttacked(const ChangedSquares& changed) {
  const Colour side = static_cast<Colour>(current_.side);
  if (!positionChecked_) return IsKingAttacked(side);
  if (current_.piece == kKing || current_.piece == kCastling) {
    return IsSquareAttacked(changed.index[0], Opponent(side), false);
  }
  if (inCheck_) return IsKingAttacked(side);
  return MoveLeavesKingAttacked(changed.index + changed.firstVacated, changed.count - changed.firstVacated);
}

// The code of the check and mate marks of the move just placed; checks tells
// whether it gives check.
inline std::uint8_t ChessGame::CheckMarksCode(const ChangedSquares& changed, bool& checks) {
  const MoveRecord& move = current_;
  const Colour enemy = Opponent(static_cast<Colour>(move.side));
  checks = positionChecked_ ? MoveGivesCheck(changed.index, changed.count) : IsKingAttacked(enemy);
  if (checks && move.check == 0) return kCheckNotMarked;
  if (!checks && move.check != 0) return kCheckMarkedWrongly;
  if (move.check == 0) return kMoveOk;
  const bool mated = IsMated(enemy);
  if (mated && move.mate == 0) return kMateNotMarked;
  if (!mated && move.mate != 0) return kMateMarkedWrongly;
  return kMoveOk;
}

// The castling flags of the mover after the move, set without branches: which
// piece moved varies from move to move beyond what the processor can guess.
inline void ChessGame::UpdateCastlingFlags(const MoveRecord& move) {
  CastlingFlags& flags = castling_[move.side == kWhite ? 0 : 1];
  const int home = move.side == kWhite ? 1 : 8;
  const bool rookFromHome = move.piece == kRook && flags.castled == 0 && move.fromRank == home;
  flags.castled |= static_cast<std::uint8_t>(move.piece == kCastling);
  flags.queenRookMoved |= static_cast<std::uint8_t>(rookFromHome && move.fromFile == 1);
  flags.kingRookMoved |= static_cast<std::uint8_t>(rookFromHome && move.fromFile == 8);
  flags.kingMoved |= static_cast<std::uint8_t>(move.piece == kKing);
}

void ChessGame::ExecuteMove() {
  MoveUndo undo;
  undo.markerIndex = markerIndex_;
  const ChangedSquares changed = PlaceMove(undo);
  bool checks = false;
  std::uint8_t code = kKingLeftAttacked;
  if (!OwnKingLeftAttacked(changed)) code = CheckMarksCode(changed, checks);
  if (code != kMoveOk) {
    SetFailure(code);
    TakeBack(undo);
    return;
  }
  ++halfMovesPlayed_;
  inCheck_ = checks;
  UpdateCastlingFlags(current_);
  history_[halfMovesPlayed_ - 1] = current_;
}

}  // namespace zenthor
