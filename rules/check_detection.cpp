// Is a king attacked, and is it mated. Both look at the board as it stands;
// the mate test is shallow: it looks at piece placement only, ignoring pins,
// en-passant captures of a checking pawn and stalemate.
#include "rules/chess_game.h"

namespace zenthor {

namespace {

constexpr int kDiagonalSteps[4][2] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}};
constexpr int kOrthogonalSteps[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr int kKnightSteps[8][2] = {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};
constexpr int kKingSteps[8][2] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
constexpr int kOrthogonalNeighbours[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
constexpr int kDiagonalNeighbours[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};

}  // namespace

// The king of side: the cached square when it still holds that king, otherwise
// the first king of side in board order. False when side has no king.
bool ChessGame::FindKing(Colour side, int& rank, int& file) {
  SquareRef& cache = kingCache_[side == White ? 0 : 1];
  if (cache.rank != 0) {
    const Square& square = At(cache.rank, cache.file);
    if (square.piece == King && square.colour == side) {
      rank = cache.rank;
      file = cache.file;
      return true;
    }
  }
  for (int index = 0; index < 64; ++index) {
    if (board_[index].piece == King && board_[index].colour == side) {
      rank = index / 8 + 1;
      file = index % 8 + 1;
      cache = {static_cast<std::int16_t>(file), static_cast<std::int16_t>(rank)};
      return true;
    }
  }
  return false;
}

bool ChessGame::IsKingAttacked(Colour side, bool collect) {
  attackers_.count = 0;
  bool found = false;
  const Colour enemy = Opponent(side);
  int kingRank = 0;
  int kingFile = 0;
  if (!FindKing(side, kingRank, kingFile)) Fault("9---Logic Error", 999, 5019);

  auto note = [&](const Square& square, int rank, int file) {
    found = true;
    if (collect && attackers_.count < kMaxAttackers) {
      attackers_.entries[attackers_.count++] = {square.piece, static_cast<std::int16_t>(file),
                                                static_cast<std::int16_t>(rank)};
    }
  };
  auto rays = [&](const int (*steps)[2], PieceKind slider) {
    for (int d = 0; d < 4; ++d) {
      int rank = kingRank + steps[d][0];
      int file = kingFile + steps[d][1];
      for (; OnBoard(rank, file); rank += steps[d][0], file += steps[d][1]) {
        const Square& square = At(rank, file);
        if (square.piece == NoPiece) continue;
        if (square.colour == enemy && (square.piece == Queen || square.piece == slider)) note(square, rank, file);
        break;
      }
    }
  };

  rays(kDiagonalSteps, Bishop);
  if (found && !collect) return true;
  rays(kOrthogonalSteps, Rook);
  if (found && !collect) return true;
  for (const auto& step : kOrthogonalNeighbours) {
    const int rank = kingRank + step[0];
    const int file = kingFile + step[1];
    if (!OnBoard(rank, file)) continue;
    const Square& square = At(rank, file);
    if (square.piece == King && square.colour == enemy) note(square, rank, file);
  }
  if (found && !collect) return true;
  for (const auto& step : kDiagonalNeighbours) {
    const int rank = kingRank + step[0];
    const int file = kingFile + step[1];
    if (!OnBoard(rank, file)) continue;
    const Square& square = At(rank, file);
    if (square.colour != enemy) continue;
    const bool pawnAttacks = square.piece == Pawn && ((enemy == White && step[0] == -1) || (enemy == Black && step[0] == 1));
    if (square.piece == King || pawnAttacks) note(square, rank, file);
  }
  if (found && !collect) return true;
  for (const auto& step : kKnightSteps) {
    const int rank = kingRank + step[0];
    const int file = kingFile + step[1];
    if (!OnBoard(rank, file)) continue;
    const Square& square = At(rank, file);
    if (square.piece == Knight && square.colour == enemy) note(square, rank, file);
  }
  return found;
}

// A ray from (rank, file) in one of the four steps is stopped by a piece of
// the given kind and side.
bool ChessGame::ReachesByLine(Colour side, int rank, int file, const int (*steps)[2], PieceKind kind) const {
  for (int d = 0; d < 4; ++d) {
    int r = rank + steps[d][0];
    int f = file + steps[d][1];
    for (; OnBoard(r, f); r += steps[d][0], f += steps[d][1]) {
      const Square& square = At(r, f);
      if (square.piece == NoPiece) continue;
      if (square.piece == kind && square.colour == side) return true;
      break;
    }
  }
  return false;
}

bool ChessGame::ReachesByKnight(Colour side, int rank, int file) const {
  for (const auto& step : kKnightSteps) {
    const int r = rank + step[0];
    const int f = file + step[1];
    if (OnBoard(r, f) && At(r, f).piece == Knight && At(r, f).colour == side) return true;
  }
  return false;
}

bool ChessGame::ReachesByPawnCapture(Colour side, int rank, int file) const {
  const int r = side == White ? rank - 1 : rank + 1;
  for (int f : {file - 1, file + 1}) {
    if (OnBoard(r, f) && At(r, f).piece == Pawn && At(r, f).colour == side) return true;
  }
  return false;
}

bool ChessGame::ReachesByPawnAdvance(Colour side, int rank, int file) const {
  if (At(rank, file).piece != NoPiece) return false;
  auto pawnOn = [&](int r) { return OnBoard(r, file) && At(r, file).piece == Pawn && At(r, file).colour == side; };
  if (pawnOn(side == White ? rank - 1 : rank + 1)) return true;
  if (side == White && rank == 4) return pawnOn(2) && At(3, file).piece == NoPiece;
  if (side == Black && rank == 5) return pawnOn(7) && At(6, file).piece == NoPiece;
  return false;
}

bool ChessGame::IsMated(Colour side) {
  int kingRank = 0;
  int kingFile = 0;
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) {
      if (At(rank, file).piece == King && At(rank, file).colour == side) {
        kingRank = rank;
        kingFile = file;
      }
    }
  }
  if (kingRank == 0) Fault("9---Logic Error", 999, 5040);

  for (const auto& step : kKingSteps) {
    const int rank = kingRank + step[0];
    const int file = kingFile + step[1];
    if (!OnBoard(rank, file) || At(rank, file).colour == side) continue;
    const Square kingSquare = At(kingRank, kingFile);
    const Square landing = At(rank, file);
    At(rank, file) = kingSquare;
    At(kingRank, kingFile).piece = NoPiece;
    At(kingRank, kingFile).colour = NoColour;
    const bool attacked = IsKingAttacked(side, false);
    At(rank, file) = landing;
    At(kingRank, kingFile) = kingSquare;
    if (!attacked) return false;
  }

  IsKingAttacked(side, true);
  if (attackers_.count < 1 || attackers_.count > kMaxAttackers) Fault("9---Logic Error", 999, 5050);
  if (attackers_.count > 1) return true;

  const Attacker checker = attackers_.entries[0];
  auto reachesByPiece = [&](int rank, int file) {
    return ReachesByLine(side, rank, file, kDiagonalSteps, Queen) ||
           ReachesByLine(side, rank, file, kDiagonalSteps, Bishop) ||
           ReachesByLine(side, rank, file, kOrthogonalSteps, Queen) ||
           ReachesByLine(side, rank, file, kOrthogonalSteps, Rook) || ReachesByKnight(side, rank, file);
  };
  if (checker.piece == Knight || checker.piece == Pawn) {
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
