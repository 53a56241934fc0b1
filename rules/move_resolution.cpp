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
    Put(index, value);
  };
  const int savedMarker = markerIndex_;

  const int to = SquareIndex(move.toRank, move.toFile);
  const int from = SquareIndex(move.fromRank, move.fromFile);
  const int forward = side == kWhite ? 8 : -8;
  int takenEnPassant = -1;
  if (move.piece == kPawn && move.capture != 0 && board_[to].epMarker != 0) {
    takenEnPassant = to - forward;  // the pawn that stepped past the destination
    set(takenEnPassant, {kNoPiece, kNoColour, board_[takenEnPassant].epMarker});
  }
  // The marker of the previous move goes.
  if (markerIndex_ == kMarkerUnknown) {
    for (int index = 0; index < 64; ++index) {
      if (board_[index].epMarker != 0) set(index, {board_[index].piece, kNoColour, 0});
    }
  } else if (markerIndex_ >= 0 && board_[markerIndex_].epMarker != 0) {
    set(markerIndex_, {board_[markerIndex_].piece, kNoColour, 0});
  }
  markerIndex_ = -1;

  set(to, board_[from]);
  set(from, {kNoPiece, kNoColour, board_[from].epMarker});
  if (move.piece == kCastling) {
    const int home = (move.toRank - 1) * 8;
    const int corner = home + (move.castling == 1 ? 7 : 0);
    const int rookTo = home + (move.castling == 1 ? 5 : 3);
    set(rookTo, board_[corner]);
    set(corner, {kNoPiece, kNoColour, board_[corner].epMarker});
  }
  if (move.piece == kPawn) {
    if (to - from == 2 * forward) {
      const int passed = from + forward;
      set(passed, {board_[passed].piece, side, 1});
      markerIndex_ = passed;
    }
    if (move.promotion != kNoPiece) set(to, {move.promotion, board_[to].colour, board_[to].epMarker});
  }

  // Squares the move changed: the destination and the castling rook's new
  // square first, then the squares it emptied.
  int changed[5] = {to, -1, -1, -1, -1};
  int changedCount = 1;
  if (move.piece == kCastling) changed[changedCount++] = SquareIndex(move.toRank, move.castling == 1 ? 6 : 4);
  const int firstVacated = changedCount;
  changed[changedCount++] = from;
  if (takenEnPassant >= 0) changed[changedCount++] = takenEnPassant;
  if (move.piece == kCastling) changed[changedCount++] = SquareIndex(move.toRank, move.castling == 1 ? 8 : 1);

  const Colour enemy = Opponent(side);
  const bool kingMoved = move.piece == kKing || move.piece == kCastling;
  // From a position reached by play the mover has one king: after a king
  // move it stands on the destination.
  bool ownAttacked = false;
  if (!positionChecked_) {
    ownAttacked = IsKingAttacked(side);
  } else if (kingMoved) {
    ownAttacked = IsSquareAttacked(to, enemy, false);
  } else if (inCheck_) {
    ownAttacked = IsKingAttacked(side);
  } else {
    ownAttacked = MoveLeavesKingAttacked(changed + firstVacated, changedCount - firstVacated);
  }
  std::uint8_t code = kMoveOk;
  bool checks = false;
  if (ownAttacked) {
    code = kKingLeftAttacked;
  } else {
    checks = positionChecked_ ? MoveGivesCheck(changed, changedCount) : IsKingAttacked(enemy);
    if (checks && move.check == 0) {
      code = kCheckNotMarked;
    } else if (!checks && move.check != 0) {
      code = kCheckMarkedWrongly;
    } else if (move.check != 0) {
      const bool mated = IsMated(enemy);
      if (mated && move.mate == 0) code = kMateNotMarked;
      if (!mated && move.mate != 0) code = kMateMarkedWrongly;
    }
  }
  if (code != kMoveOk) {
    SetFailure(code);
    while (changeCount > 0) {
      --changeCount;
      Put(changedIndex[changeCount], {oldPiece[changeCount], oldColour[changeCount], oldMarker[changeCount]});
    }
    markerIndex_ = savedMarker;
    return;
  }

  ++halfMovesPlayed_;
  inCheck_ = checks;
  // The castling flags are set without branches: which piece moved varies
  // from move to move beyond what the processor can guess.
  CastlingFlags& flags = castling_[side == kWhite ? 0 : 1];
  const int home = side == kWhite ? 1 : 8;
  const bool rookFromHome = move.piece == kRook && flags.castled == 0 && move.fromRank == home;
  flags.castled |= static_cast<std::uint8_t>(move.piece == kCastling);
  flags.queenRookMoved |= static_cast<std::uint8_t>(rookFromHome && move.fromFile == 1);
  flags.kingRookMoved |= static_cast<std::uint8_t>(rookFromHome && move.fromFile == 8);
  flags.kingMoved |= static_cast<std::uint8_t>(move.piece == kKing);
  history_[halfMovesPlayed_ - 1] = move;
}

}  // namespace zenthor
