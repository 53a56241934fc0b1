// Is a king attacked, and is it mated. Both look at the board as it stands;
// the mate test is shallow: it looks at piece placement only, ignoring pins,
// en-passant captures of a checking pawn and stalemate.
#include <bit>

#include "rules/board_geometry.h"
#include "rules/chess_game.h"

namespace zenthor {

// The king of side: the first in board order (a position reached by play has
// one a side). False when side has no king.
bool ChessGame::FindKing(Colour side, int& index) const {
  const std::uint64_t kings = bits_.Of(side, kKing);
  if (kings == 0) return false;
  index = std::countr_zero(kings);
  return true;
}

bool ChessGame::IsKingAttacked(Colour side, bool collect) {
  int king = 0;
  if (!FindKing(side, king)) Fault("9---Logic Error", 999, 5019);
  return IsSquareAttacked(king, Opponent(side), collect);
}

// The attack test of IsKingAttacked on the square king, whose king may stand
// there only for the test (an escape square of the mate test).
bool ChessGame::IsSquareAttacked(int king, Colour enemy, bool collect) {
  attackers_.count = 0;
  if (!collect) return AttackedBy(king, enemy);
  bool found = false;

  auto note = [&](int index) {
    found = true;
    if (collect && attackers_.count < kMaxAttackers) {
      attackers_.entries[attackers_.count++] = {board_[index].piece, static_cast<std::int16_t>(index % 8 + 1),
                                                static_cast<std::int16_t>(index / 8 + 1)};
    }
  };

  // Rays: diagonals (queen or bishop), then orthogonals (queen or rook). A
  // ray without such a piece of enemy is passed over at once.
  const std::uint64_t diagonalSliders = bits_.Of(enemy, kBishop) | bits_.Of(enemy, kQueen);
  const std::uint64_t straightSliders = bits_.Of(enemy, kRook) | bits_.Of(enemy, kQueen);
  for (int d = 0; d < 8; ++d) {
    if (d == kFirstOrthogonal && found && !collect) return true;
    const std::uint64_t sliders = d < kFirstOrthogonal ? diagonalSliders : straightSliders;
    if ((kGeometry.ray[king][d] & sliders) == 0) continue;
    const int index = NearestOnRay(bits_.occupied, king, d);
    if ((sliders >> index & 1) != 0) note(index);
  }
  if (found && !collect) return true;

  const auto& rays = kGeometry.rayLength[king];
  const std::uint64_t nearby = kGeometry.neighbours[king] & (bits_.Of(enemy, kKing) | bits_.Of(enemy, kPawn));

  // The enemy king on an orthogonal neighbour.
  for (int d = kFirstOrthogonal; d < 8 && nearby != 0; ++d) {
    if (rays[d] == 0) continue;
    const Square& square = board_[king + kDirectionDelta[d]];
    if (square.piece == kKing && square.colour == enemy) note(king + kDirectionDelta[d]);
  }
  if (found && !collect) return true;

  // The enemy king or a pawn on a diagonal neighbour, in the order (+1, +1),
  // (-1, +1), (-1, -1), (+1, -1); a white pawn attacks upward, a black one down.
  static constexpr int kDiagonalNeighbours[4] = {1, 2, 3, 0};
  for (int d : kDiagonalNeighbours) {
    if (rays[d] == 0 || nearby == 0) continue;
    const int index = king + kDirectionDelta[d];
    const Square& square = board_[index];
    if (square.colour != enemy) continue;
    const bool pawnAttacks =
        square.piece == kPawn && ((enemy == kWhite && kDirectionSteps[d].rank == -1) || (enemy == kBlack && kDirectionSteps[d].rank == 1));
    if (square.piece == kKing || pawnAttacks) note(index);
  }
  if (found && !collect) return true;

  if ((kGeometry.knightJumps[king] & bits_.Of(enemy, kKnight)) == 0) return found;
  const auto& jumps = kGeometry.knightTargets[king];
  for (int k = 0; k < kGeometry.knightCount[king]; ++k) {
    const Square& square = board_[jumps[k]];
    if (square.piece == kKnight && square.colour == enemy) note(jumps[k]);
  }
  return found;
}

// The queens, rooks, bishops and knights of side that reach square: the
// nearest piece on each ray (the lowest set bit on a ray of rising square
// indices, the highest on a falling one) and the knights a jump away. All
// in bitmasks, with no branch on what stands on the board, whose outcome a
// replay cannot predict.
std::uint64_t ChessGame::PieceAttackers(int square, Colour side) const {
  const auto& rays = kGeometry.ray[square];
  const std::uint64_t occupied = bits_.occupied;
  auto nearestRising = [&](int d) {
    const std::uint64_t pieces = rays[d] & occupied;
    return pieces & (0 - pieces);
  };
  auto nearestFalling = [&](int d) {
    const std::uint64_t pieces = rays[d] & occupied;
    return (std::uint64_t{1} << (63 - std::countl_zero(pieces | 1))) & pieces;  // 0 for an empty ray
  };
  const std::uint64_t diagonalNearest = nearestRising(0) | nearestRising(1) | nearestFalling(2) | nearestFalling(3);
  const std::uint64_t straightNearest = nearestRising(4) | nearestRising(5) | nearestFalling(6) | nearestFalling(7);
  const std::uint64_t queens = bits_.Of(side, kQueen);
  return (diagonalNearest & (bits_.Of(side, kBishop) | queens)) | (straightNearest & (bits_.Of(side, kRook) | queens)) |
         (kGeometry.knightJumps[square] & bits_.Of(side, kKnight));
}

// The attack test without collecting: every kind of attacker is looked for
// at once, in bitmasks.
bool ChessGame::AttackedBy(int square, Colour enemy) const {
  const auto& rays = kGeometry.ray[square];
  // A white pawn attacks upward, so it stands on a diagonal neighbour below
  // the square; a black one above.
  const std::uint64_t pawnPlaces = kGeometry.neighbours[square] & (enemy == kWhite ? rays[2] | rays[3] : rays[0] | rays[1]);
  const std::uint64_t attackers = PieceAttackers(square, enemy) |
                                  (kGeometry.neighbours[square] & bits_.Of(enemy, kKing)) |
                                  (pawnPlaces & bits_.Of(enemy, kPawn));
  return attackers != 0;
}

// True when the first piece on the line from king through the square through
// is a queen, or a bishop (diagonal) or rook (orthogonal), of attacker.
bool ChessGame::LineAttack(int king, int through, Colour attacker) const {
  // Squares on no common line have an empty ray: no branch on the direction,
  // which a replay cannot predict.
  const int d = kGeometry.direction[king][through];
  const std::uint64_t sliders = bits_.Of(attacker, kQueen) | bits_.Of(attacker, d < kFirstOrthogonal ? kBishop : kRook);
  if ((kGeometry.ray[king][d] & sliders) == 0) return false;
  return (sliders >> NearestOnRay(bits_.occupied, king, d) & 1) != 0;
}

// The same answer as IsKingAttacked for the mover's king after a move that
// did not move the king, from a position where that king was not in check:
// only a line through a square the move emptied can have opened.
bool ChessGame::MoveLeavesKingAttacked(const int* vacated, int vacatedCount) {
  const Colour side = static_cast<Colour>(current_.side);
  int king = 0;
  if (!FindKing(side, king)) Fault("9---Logic Error", 999, 5019);
  for (int i = 0; i < vacatedCount; ++i) {
    if (LineAttack(king, vacated[i], Opponent(side))) return true;
  }
  return false;
}

// The same answer as IsKingAttacked for the opponent's king after a move, in
// a position where that king was not attacked before it: the attacker is a
// piece that moved (changed[0] is the destination, then the castling rook's
// square) or a slider behind a square the move emptied (the rest).
bool ChessGame::MoveGivesCheck(const int* changed, int changedCount) {
  const Colour side = static_cast<Colour>(current_.side);
  int king = 0;
  if (!FindKing(Opponent(side), king)) Fault("9---Logic Error", 999, 5019);
  for (int i = 0; i < changedCount; ++i) {
    if (LineAttack(king, changed[i], side)) return true;
  }
  // The squares the moved piece itself attacks from its destination, picked
  // from a table by its kind rather than by a branch: a white pawn attacks
  // upward, a black one down.
  const int to = changed[0];
  const auto& rays = kGeometry.ray[to];
  const std::uint64_t near = kGeometry.neighbours[to];
  const std::uint64_t reach[8] = {
      0,                                                                 // kNoPiece
      near & (side == kWhite ? rays[0] | rays[1] : rays[2] | rays[3]),  // kPawn
      kGeometry.knightJumps[to],                                         // kKnight
      0, 0, 0,                                                           // sliders: tested above
      near,                                                              // kKing
      0,                                                                 // (a move kind, never on the board)
  };
  const std::uint8_t kind = board_[to].piece;
  return kind < 8 && (reach[kind] >> king & 1) != 0;
}

bool ChessGame::ReachesByPawnCapture(Colour side, int rank, int file) const {
  const int r = side == kWhite ? rank - 1 : rank + 1;
  for (int f : {file - 1, file + 1}) {
    if (OnBoard(r, f) && At(r, f).piece == kPawn && At(r, f).colour == side) return true;
  }
  return false;
}

bool ChessGame::ReachesByPawnAdvance(Colour side, int rank, int file) const {
  if (At(rank, file).piece != kNoPiece) return false;
  auto pawnOn = [&](int r) { return OnBoard(r, file) && At(r, file).piece == kPawn && At(r, file).colour == side; };
  if (pawnOn(side == kWhite ? rank - 1 : rank + 1)) return true;
  if (side == kWhite && rank == 4) return pawnOn(2) && At(3, file).piece == kNoPiece;
  if (side == kBlack && rank == 5) return pawnOn(7) && At(6, file).piece == kNoPiece;
  return false;
}

bool ChessGame::IsMated(Colour side) {
  int king = 0;
  if (!FindKing(side, king)) Fault("9---Logic Error", 999, 5040);
  const int kingRank = king / 8 + 1;
  const int kingFile = king % 8 + 1;
  const Colour enemy = Opponent(side);

  // The king tried on each escape square, and put back.
  for (const auto& step : kKingSteps) {
    const int rank = kingRank + step.rank;
    const int file = kingFile + step.file;
    if (!OnBoard(rank, file) || At(rank, file).colour == side) continue;
    const int escape = SquareIndex(rank, file);
    const Square kingSquare = board_[king];
    const Square landing = board_[escape];
    Put(escape, kingSquare);
    Put(king, {kNoPiece, kNoColour, kingSquare.epMarker});
    const bool attacked = IsSquareAttacked(escape, enemy, false);
    Put(king, kingSquare);
    Put(escape, landing);
    if (!attacked) return false;
  }

  IsSquareAttacked(king, enemy, true);
  if (attackers_.count < 1 || attackers_.count > kMaxAttackers) Fault("9---Logic Error", 999, 5050);
  if (attackers_.count > 1) return true;

  const Attacker checker = attackers_.entries[0];
  auto reachesByPiece = [&](int rank, int file) { return PieceAttackers(SquareIndex(rank, file), side) != 0; };
  if (checker.piece == kKnight || checker.piece == kPawn) {
    return !(reachesByPiece(checker.rank, checker.file) || ReachesByPawnCapture(side, checker.rank, checker.file));
  }

  const int rankDistance = kingRank - checker.rank;
  const int fileDistance = kingFile - checker.file;
  const bool onLine = rankDistance == 0 || fileDistance == 0 || rankDistance == fileDistance ||
                      rankDistance == -fileDistance;
  if (!onLine) Fault("9---Logic Error", 999, 5030);
  const int rankStep = (rankDistance > 0) - (rankDistance < 0);
  const int fileStep = (fileDistance > 0) - (fileDistance < 0);
  int rank = checker.rank;
  int file = checker.file;
  for (bool first = true; rank != kingRank || file != kingFile; rank += rankStep, file += fileStep, first = false) {
    if (reachesByPiece(rank, file) || ReachesByPawnAdvance(side, rank, file)) return false;
    if (first && ReachesByPawnCapture(side, rank, file)) return false;
  }
  return true;
}

}  // namespace zenthor
