// The data of the chess model: piece and colour codes, squares and boards, the
// record of one move as read and as played, and the codes of a failed move.
#pragma once

#include <array>
#include <cstdint>

namespace zenthor {

// Kinds of piece. Castling appears only as the piece of a MoveRecord.
enum PieceKind : std::uint8_t {
  kNoPiece = 0,
  kPawn = 1,
  kKnight = 2,
  kBishop = 3,
  kRook = 4,
  kQueen = 5,
  kKing = 6,
  kCastling = 7,
};

enum Colour : std::uint8_t {
  kNoColour = 0,
  kWhite = 1,
  kBlack = 2,
};

constexpr Colour Opponent(Colour side) { return side == kWhite ? kBlack : kWhite; }

// One square. An occupied square has its piece, the piece's colour and marker 0.
// An empty square is all zeros, except the square a pawn has just passed over
// with a two-square step: piece 0, the colour of the side that stepped, marker 1.
struct Square {
  std::uint8_t piece = kNoPiece;
  std::uint8_t colour = kNoColour;
  std::uint8_t epMarker = 0;

  friend bool operator==(const Square&, const Square&) = default;
};

// 64 squares rank by rank from rank 1 upward, a1, b1, ..., h1, a2, ..., h8.
using Board = std::array<Square, 64>;

// The element of (rank, file), both 1 to 8.
constexpr int SquareIndex(int rank, int file) { return (rank - 1) * 8 + (file - 1); }

constexpr bool OnBoard(int rank, int file) { return rank >= 1 && rank <= 8 && file >= 1 && file <= 8; }

// The most half-moves one replay holds.
inline constexpr int MaxHalfMoves = 400;

// Why a move failed; 0 when it did not. 9, 10 and 11 are not used.
enum MoveCode : std::uint8_t {
  kMoveOk = 0,
  kMoveUnreadable = 1,            // not a move in the accepted notation
  kPawnTargetOccupied = 2,        // pawn advance onto an occupied square
  kPathBlocked = 3,               // pawn advance past a piece; every slider blocked
  kBadDoubleStep = 4,             // two-square advance to a wrong rank
  kNoPawnToMove = 5,              // no pawn of the mover where the move starts
  kOutOfRange = 6,                // coordinate off the board; no candidate on the hinted line
  kNothingToCapture = 7,          // capture marked onto an empty square
  kOwnPieceOnTarget = 8,          // destination holds a piece of the mover
  kCaptureNotMarked = 12,         // destination holds an enemy piece, no "x"
  kNoPieceReaches = 13,           // no piece of the kind reaches the destination
  kNeedlessHint = 14,             // from-file or from-rank given for a single candidate
  kAmbiguous = 15,                // several pieces can move there, none named
  kPromotionMissing = 16,         // pawn reaches the last rank without a promotion piece
  kPromotionNeedless = 17,        // promotion piece for a pawn not reaching the last rank
  kKingLeftAttacked = 18,         // own king attacked after the move; castling in check
  kCheckNotMarked = 19,           // the move checks but no "+" is written
  kCheckMarkedWrongly = 20,       // "+" written but the move gives no check
  kPromotionForPiece = 21,        // promotion piece on a move that is not a pawn move
  kCastlingBlocked = 22,          // a square between king and rook is occupied
  kCastlingThroughCheck = 23,     // the king passes or lands on an attacked square
  kCastlingRightsLost = 24,       // castled already, king or that rook moved
  kMateNotMarked = 25,            // the move mates but "++" is not written
  kMateMarkedWrongly = 26,        // "++" written but the move does not mate
  kHintShared = 27,               // the hinted file (rank) holds two of the candidates
};

// One move as read and, once resolved, as played.
struct MoveRecord {
  std::int16_t fromFile = 0;
  std::int16_t fromRank = 0;
  std::int16_t toFile = 0;
  std::int16_t toRank = 0;
  std::uint8_t code = kMoveOk;
  std::uint8_t side = kNoColour;
  std::uint8_t piece = kNoPiece;
  std::uint8_t promotion = kNoPiece;
  std::uint8_t disambiguation = 0;  // 0 none, 1 the text gave the from-rank, 2 the from-file
  std::uint8_t castling = 0;        // 0 none, 1 king side, 2 queen side
  std::uint8_t capture = 0;
  std::uint8_t failed = 0;
  std::uint8_t check = 0;
  std::uint8_t mate = 0;
  std::array<char, 3> annotation{' ', ' ', ' '};  // "!", "?", "+" as written, blank padded
};

inline constexpr int kMaxAttackers = 16;
inline constexpr int kMaxCandidates = 10;

struct Attacker {
  std::uint8_t piece = kNoPiece;
  std::int16_t file = 0;
  std::int16_t rank = 0;
};

// The pieces that attack a king, as collected by IsKingAttacked.
struct AttackerList {
  std::int16_t count = 0;
  std::array<Attacker, kMaxAttackers> entries{};
};

struct SquareRef {
  std::int16_t file = 0;
  std::int16_t rank = 0;
};

// The pieces that could make the last ambiguous move, in the order found.
struct CandidateList {
  std::int16_t count = 0;
  std::array<SquareRef, kMaxCandidates> entries{};
};

// Per side; set by moves of the side's own king and rooks, cleared only by a reset.
struct CastlingFlags {
  std::uint8_t castled = 0;
  std::uint8_t kingMoved = 0;
  std::uint8_t queenRookMoved = 0;  // the rook that started on a1 / a8
  std::uint8_t kingRookMoved = 0;   // the rook that started on h1 / h8
};

}  // namespace zenthor
