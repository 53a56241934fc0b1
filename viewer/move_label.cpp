/*
 * Recovers the move between two positions and writes its short algebraic label. MoveLabel takes
 * the mover from the half-move number. FindMove proposes a move from the squares the mover left
 * and reached, and keeps it only when replaying it on before reproduces after exactly. MoveText
 * spells the move out, naming the origin only when another piece could legally reach the same
 * square. KingAttacked and HasLegalMove then decide on "+" or "#". Legality is found by brute
 * force over every from and to pair, with the move played on a copy.
 */
#include "viewer/move_label.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace zenthor::viewer {

namespace {

struct Place {
  int rank = 0;  // 1 to 8
  int file = 0;  // 1 to 8
  friend bool operator==(const Place&, const Place&) = default;
};

const DecodedSquare& At(const DecodedBoard& board, Place place) { return board[place.rank - 1][place.file - 1]; }
DecodedSquare& At(DecodedBoard& board, Place place) { return board[place.rank - 1][place.file - 1]; }

bool IsEmpty(const DecodedBoard& board, Place place) { return At(board, place).piece == ' '; }

char OtherColour(char colour) { return colour == 'W' ? 'B' : 'W'; }
int Forward(char colour) { return colour == 'W' ? 1 : -1; }
// Returns -1, 0 or 1, the unit step along one axis.
int Sign(int n) { return (n > 0) - (n < 0); }

template <typename Visit>
void ForEachPlace(Visit visit) {
  for (int rank = 1; rank <= 8; ++rank) {
    for (int file = 1; file <= 8; ++file) visit(Place{rank, file});
  }
}

// True when the piece on from attacks to: the squares it could capture on,
// whatever stands there (a pawn diagonally forward only).
bool Attacks(const DecodedBoard& board, Place from, Place to) {
  const DecodedSquare& piece = At(board, from);
  const int ranks = to.rank - from.rank;
  const int files = to.file - from.file;
  // Without this a bishop, rook or queen would count as attacking its own square.
  if (ranks == 0 && files == 0) return false;
  const bool diagonal = std::abs(ranks) == std::abs(files);
  const bool straight = ranks == 0 || files == 0;
  switch (piece.piece) {
    case 'P': return std::abs(files) == 1 && ranks == Forward(piece.colour);
    // The product is 2 only for steps of 1 and 2 in either order.
    case 'N': return std::abs(ranks) * std::abs(files) == 2;
    case 'K': return std::abs(ranks) <= 1 && std::abs(files) <= 1;
    case 'B': if (!diagonal) return false; break;
    case 'R': if (!straight) return false; break;
    case 'Q': if (!diagonal && !straight) return false; break;
    default: return false;
  }
  // For the sliding pieces, the loop walks in unit steps from the square after from toward to, and
  // every square strictly between must be empty.
  for (Place p{from.rank + Sign(ranks), from.file + Sign(files)}; !(p == to);
       p = {p.rank + Sign(ranks), p.file + Sign(files)}) {
    if (!IsEmpty(board, p)) return false;
  }
  return true;
}

bool KingAttacked(const DecodedBoard& board, char colour) {
  std::optional<Place> king;
  ForEachPlace([&](Place p) {
    // When no king of that colour is on the board, the king counts as not attacked.
    if (At(board, p) == DecodedSquare{'K', colour}) king = p;
  });
  if (!king) return false;
  bool attacked = false;
  ForEachPlace([&](Place p) {
    if (!attacked && At(board, p).colour == OtherColour(colour)) attacked = Attacks(board, p, *king);
  });
  return attacked;
}

// True when the piece on from may go to to by its own rules, checks aside;
// passedOver is the square a pawn of the other side has just passed over,
// which a pawn may take en passant.
bool CanMove(const DecodedBoard& board, Place from, Place to, std::optional<Place> passedOver) {
  const DecodedSquare& piece = At(board, from);
  const DecodedSquare& target = At(board, to);
  // A move onto one of the mover's own pieces is never allowed; an empty target has colour ' ', so
  // it passes.
  if (target.piece != ' ' && target.colour == piece.colour) return false;
  if (piece.piece != 'P') return Attacks(board, from, to);
  const int forward = Forward(piece.colour);
  if (to.file == from.file) {
    if (target.piece != ' ') return false;
    if (to.rank == from.rank + forward) return true;
    const int home = piece.colour == 'W' ? 2 : 7;
    // A double step needs the home rank and an empty middle square; the target was already found
    // empty above.
    return from.rank == home && to.rank == from.rank + 2 * forward && IsEmpty(board, {from.rank + forward, from.file});
  }
  // A diagonal pawn move needs a piece on to (the mover's own pieces were excluded above) or to
  // must be the passed-over square.
  return Attacks(board, from, to) && (target.piece != ' ' || passedOver == to);
}

DecodedBoard Played(DecodedBoard board, Place from, Place to) {
  const DecodedSquare piece = At(board, from);
  // A pawn changing file onto an empty square is capturing en passant, so the pawn on from's rank
  // and to's file is removed; for example, e5 to d6 clears d5.
  if (piece.piece == 'P' && from.file != to.file && IsEmpty(board, to)) At(board, {from.rank, to.file}) = {};
  At(board, to) = piece;
  At(board, from) = {};
  return board;
}

bool IsLegal(const DecodedBoard& board, Place from, Place to, std::optional<Place> passedOver) {
  // The move is played on a copy and rejected when it leaves the mover's own king attacked.
  return CanMove(board, from, to, passedOver) && !KingAttacked(Played(board, from, to), At(board, from).colour);
}

bool HasLegalMove(const DecodedBoard& board, char colour, std::optional<Place> passedOver) {
  bool found = false;
  ForEachPlace([&](Place from) {
    // Once a move is found, the remaining loop passes do nothing; empty squares have colour ' '
    // and are skipped.
    if (found || At(board, from).colour != colour) return;
    ForEachPlace([&](Place to) {
      if (!found) found = IsLegal(board, from, to, passedOver);
    });
  });
  return found;
}

std::string PlaceName(Place place) {
  return {static_cast<char>('a' + place.file - 1), static_cast<char>('0' + place.rank)};
}

struct FoundMove {
  Place from;
  Place to;
  int castling = 0;  // 0 none, 1 king side, 2 queen side
};

// The squares the mover's pieces left and reached; one of each for a move,
// two of each for castling.
std::optional<FoundMove> CandidateMove(const DecodedBoard& before, const DecodedBoard& after, char mover) {
  std::vector<Place> left;
  std::vector<Place> reached;
  ForEachPlace([&](Place p) {
    if (At(before, p) == At(after, p)) return;
    // A capture square holds the opponent before and the mover after, so it counts only as
    // reached; an en passant victim's square holds the mover in neither board and goes to neither
    // list.
    if (At(before, p).colour == mover) left.push_back(p);
    if (At(after, p).colour == mover) reached.push_back(p);
  });
  if (left.size() == 1 && reached.size() == 1) return FoundMove{left[0], reached[0]};
  // Castling changes four squares: king and rook each leave one and reach another.
  if (left.size() != 2 || reached.size() != 2) return std::nullopt;
  const int home = mover == 'W' ? 1 : 8;
  for (const Place to : reached) {
    // The king must have stood on file e of the home rank; reaching g is king side and reaching c
    // is queen side.
    if (At(after, to).piece != 'K' || At(before, {home, 5}) != DecodedSquare{'K', mover}) continue;
    if (to == Place{home, 7}) return FoundMove{{home, 5}, to, 1};
    if (to == Place{home, 3}) return FoundMove{{home, 5}, to, 2};
  }
  return std::nullopt;
}

// The board after the move; a pawn reaching the last rank becomes the piece
// after holds there.
DecodedBoard Applied(const DecodedBoard& before, const DecodedBoard& after, const FoundMove& move) {
  DecodedBoard board = Played(before, move.from, move.to);
  // Only a non-pawn, non-king piece shown in after replaces a promoting pawn. With a 'P' there the
  // replay still matches; with a 'K' there it does not, so FindMove rejects the move.
  const bool promotes = At(before, move.from).piece == 'P' && (move.to.rank == 1 || move.to.rank == 8);
  if (promotes && At(after, move.to).piece != 'P' && At(after, move.to).piece != 'K') {
    At(board, move.to) = At(after, move.to);
  }
  if (move.castling != 0) {
    const int rank = move.from.rank;
    const Place rookFrom{rank, move.castling == 1 ? 8 : 1};
    const Place rookTo{rank, move.castling == 1 ? 6 : 4};
    // The rook goes from h to f for king side and from a to d for queen side, on the king's rank.
    At(board, rookTo) = At(board, rookFrom);
    At(board, rookFrom) = {};
  }
  return board;
}

// The move is found when playing it on before gives after exactly.
std::optional<FoundMove> FindMove(const DecodedBoard& before, const DecodedBoard& after, char mover) {
  const std::optional<FoundMove> move = CandidateMove(before, after, mover);
  // Any candidate that Played and Applied cannot turn into exactly after is dropped, so the label
  // stays empty.
  if (move && Applied(before, after, *move) == after) return move;
  return std::nullopt;
}

// "N", "Nb", "N1" or "Nb1" before the target: the file, else the rank, else
// both, when another piece of the same kind could go there too.
std::string PieceAndOrigin(const DecodedBoard& before, Place from, Place to) {
  const DecodedSquare piece = At(before, from);
  bool other = false;
  bool otherOnFile = false;
  bool otherOnRank = false;
  ForEachPlace([&](Place p) {
    // Only other pieces of the same kind and colour that could legally reach to are counted; no en
    // passant square is given, which is only used by pawns.
    if (p == from || At(before, p) != piece || !IsLegal(before, p, to, std::nullopt)) return;
    other = true;
    otherOnFile = otherOnFile || p.file == from.file;
    otherOnRank = otherOnRank || p.rank == from.rank;
  });
  std::string text(1, piece.piece);
  const std::string origin = PlaceName(from);
  // Example: knights on b1 and f3 that can both reach d2 stand on different files, so the text is
  // "Nb"; rooks on a1 and a5 share a file, so it is "R1".
  if (other && !otherOnFile) return text + origin[0];
  if (other && !otherOnRank) return text + origin[1];
  if (other) return text + origin;
  return text;
}

std::string MoveText(const DecodedBoard& before, const DecodedBoard& after, const FoundMove& move) {
  if (move.castling == 1) return "O-O";
  if (move.castling == 2) return "O-O-O";
  const DecodedSquare piece = At(before, move.from);
  const bool pawn = piece.piece == 'P';
  // A pawn changing file always captures, so en passant gets its 'x' although to was empty.
  const bool capture = !IsEmpty(before, move.to) || (pawn && move.from.file != move.to.file);
  // A pawn shows its file only when capturing ("exd6") and nothing otherwise ("e4").
  std::string text = pawn ? std::string(capture ? 1 : 0, PlaceName(move.from)[0])
                          : PieceAndOrigin(before, move.from, move.to);
  if (capture) text += 'x';
  text += PlaceName(move.to);
  // A pawn whose target shows another piece in after has promoted, as in "e8=Q".
  if (pawn && At(after, move.to).piece != 'P') text += std::string("=") + At(after, move.to).piece;
  return text;
}

}  // namespace

std::string MoveLabel(const DecodedBoard& before, const DecodedBoard& after, int halfMove) {
  // Example: half-move 11 is White's and half-move 12 is Black's; integer division makes (11 + 1)
  // / 2 and (12 + 1) / 2 both 6, giving "6." and "6...".
  const char mover = halfMove % 2 == 1 ? 'W' : 'B';
  const std::optional<FoundMove> move = FindMove(before, after, mover);
  if (!move) return {};
  std::string label = std::to_string((halfMove + 1) / 2) + (mover == 'W' ? "." : "...");
  label += MoveText(before, after, *move);
  const char other = OtherColour(mover);
  if (KingAttacked(after, other)) {
    // A pawn's two-square step may be taken back en passant, even out of check.
    std::optional<Place> passedOver;
    if (At(before, move->from).piece == 'P' && std::abs(move->to.rank - move->from.rank) == 2) {
      passedOver = Place{(move->from.rank + move->to.rank) / 2, move->from.file};
    }
    // "#" only when the checked side has no legal reply; a side that is not in check gets no mark
    // even when it cannot move.
    label += HasLegalMove(after, other, passedOver) ? "+" : "#";
  }
  return label;
}

}  // namespace zenthor::viewer
