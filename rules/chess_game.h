// The chess model: the board of the game being replayed, the castling flags,
// the half-move counter and the history of the moves played since the last
// reset, with the move reader, resolution, execution, repair and the writers.
//
// Replays go forward only: ResetGame sets up the starting position and every
// accepted move advances halfMovesPlayed by one. A move that cannot be played
// changes nothing; its MoveCode says why. The model never searches for moves
// of its own: pieces are found by looking outward from the destination.
//
// The members are implemented by concern:
//   chess_game.cpp       creation, reset, board export
//   move_reader.cpp      ParseMoveText (strict short algebraic)
//   move_resolution.cpp  ResolveMove, ExecuteMove
//   check_detection.cpp  IsKingAttacked, IsMated
//   move_repair.cpp      ApplyMoveText and the rewriting of sloppy move texts
//   move_writers.cpp     WriteSan, WriteLongMove, WriteIccfMove
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "rules/board_bits.h"
#include "rules/chess_types.h"
#include "rules/move_text.h"
#include "base/error_reporting.h"

namespace zenthor {

struct Step;  // one step on the board (rules/board_geometry.h)

class ChessGame {
 public:
  // Allocates the move history once ("9---Not enough memory", 999, 5010 when
  // that fails) and sets up the starting position. Internal faults of the
  // rules are reported through reporter, which must outlive the model.
  explicit ChessGame(ErrorReporter& reporter);
  virtual ~ChessGame();
  ChessGame(const ChessGame&) = delete;
  ChessGame& operator=(const ChessGame&) = delete;

  // ---- Position -------------------------------------------------------

  // The starting position, no half-moves played, castling flags cleared.
  void ResetGame();

  // Copies the board into target, a1..h1, a2..h8. With stripMarkers the
  // square a pawn has just passed over is copied as a plain empty square.
  void ExportBoard(Board& target, bool stripMarkers) const;

  // Puts an arbitrary position on the board (kept flags and history); for
  // studies and tests of positions that no short move sequence reaches.
  void SetBoard(const Board& board);

  // Half-moves executed since the last reset; white is to move when even.
  std::int16_t halfMovesPlayed() const { return halfMovesPlayed_; }
  Colour SideToMove() const { return (halfMovesPlayed_ % 2 == 0) ? kWhite : kBlack; }

  // Records 1 to halfMovesPlayed of the move history (element 0 is half-move 1).
  std::span<const MoveRecord> MoveHistory() const {
    return {history_.get(), static_cast<std::size_t>(halfMovesPlayed_)};
  }
  // Half-move n, 1 <= n <= halfMovesPlayed.
  const MoveRecord& HistoryRecord(int n) const { return history_[n - 1]; }
  // The move being read: filled by ParseMoveText, completed by ResolveMove,
  // checked and stored by ExecuteMove.
  const MoveRecord& current() const { return current_; }

  // The candidates of the last move that resolution found ambiguous (code 15).
  const CandidateList& GetCandidates() const { return candidates_; }
  const AttackerList& attackers() const { return attackers_; }

  // ---- Reading and playing one move ------------------------------------

  // Plays one move given as text, repairing sloppy spellings when needed.
  // True when played; false leaves the position and history as they were.
  bool ApplyMoveText(std::string_view text);

  // Strict reader of short algebraic notation (first 8 characters) into the
  // current record, without looking at the board. False with code 1.
  bool ParseMoveText(std::string_view text);

  // Completes the from-square (and for castling both squares) of the current
  // record against the board. False with a code when the move cannot be made.
  bool ResolveMove();

  // Plays the resolved current record: checks the mover's king, the check and
  // mate marks, updates the castling flags and appends the record to the
  // history. On failure the record is failed and the board unchanged.
  void ExecuteMove();

  // Rewrites text by the code of its failure and plays the result, repairing
  // further failures. True when played.
  bool RepairMove(MoveCode code, std::string_view text);
  // Coordinates ('e2e4'), pieces with both squares ('Ng1f3'), pawn captures
  // without rank ('ed'), rewritten to short algebraic and played with repair.
  bool ReadLongForm(std::string_view text);
  // Plays an ambiguous move with the file (or rank) of each of the two
  // candidates in turn.
  bool TryDisambiguations(std::string_view text);

  // ---- Check and mate ---------------------------------------------------

  // True when a piece of the other side attacks the king of side. With
  // collect every attacker is entered in attackers(); otherwise the test
  // stops at the first one. Refreshes the king-square cache of side.
  bool IsKingAttacked(Colour side, bool collect = false);
  // Shallow mate test of side's king, which must be in check: no escape
  // square, and the check cannot be met by a capture or a block, pins ignored.
  bool IsMated(Colour side);

  // ---- Writing moves of the history (1 <= n <= halfMovesPlayed) ----------

  MoveText WriteSan(int n) const;       // short algebraic: 'Nbxd2+', 'e8Q', '0-0'
  MoveText WriteLongMove(int n) const;  // from-to: 'e2-e4', 'e4xd5', 'O-O'
  MoveText WriteIccfMove(int n) const;  // numeric: '5254', '5171'

 private:
  struct SearchResult {
    std::int16_t file = 0;
    std::int16_t rank = 0;
    std::uint8_t code = kMoveOk;
  };

  Square& At(int rank, int file) { return board_[SquareIndex(rank, file)]; }
  // Writes one square of the board and keeps bits_ in step.
  void Put(int index, Square value) {
    Square& square = board_[index];
    bits_.Change(index, square, value);
    // Field by field: copying whole three-byte squares stalls the processor.
    square.piece = value.piece;
    square.colour = value.colour;
    square.epMarker = value.epMarker;
  }
  const Square& At(int rank, int file) const { return board_[SquareIndex(rank, file)]; }
  [[noreturn]] void Fault(std::string_view message, std::int32_t number, std::int32_t reference) const;

  // Reader steps.
  bool ReadPieceMove(std::string_view text, int& suffixStart);
  bool ReadSuffix(std::string_view suffix);

  // Resolution steps; they set only codes and squares of the current record.
  std::uint8_t TargetRule() const;
  void PawnAdvance();
  void PawnCapture();
  void SetFailure(std::uint8_t code);
  SearchResult KnightSearch();
  SearchResult LineSearch(PieceKind kind);
  SearchResult KingSearch() const;
  SearchResult SelectCandidate(const SquareRef* found, int count, bool seen, bool lineSearch);
  void CastlingRule();

  // Steps of ExecuteMove, around an undo record of the squares changed.
  struct MoveUndo;
  struct ChangedSquares;
  void PutNoted(MoveUndo& undo, int index, Square value);
  void TakeBack(const MoveUndo& undo);
  void ClearPassedMarker(MoveUndo& undo);
  ChangedSquares PlaceMove(MoveUndo& undo);
  bool OwnKingLeftAttacked(const ChangedSquares& changed);
  std::uint8_t CheckMarksCode(const ChangedSquares& changed, bool& checks);
  void UpdateCastlingFlags(const MoveRecord& move);

  // Check and mate helpers.
  bool FindKing(Colour side, int& index) const;
  bool IsSquareAttacked(int king, Colour enemy, bool collect);
  bool AttackedBy(int square, Colour enemy) const;
  std::uint64_t PieceAttackers(int square, Colour side) const;
  bool LineAttack(int king, int through, Colour attacker) const;
  bool MoveLeavesKingAttacked(const int* vacated, int vacatedCount);
  bool MoveGivesCheck(const int* changed, int changedCount);
  bool ReachesByPawnCapture(Colour side, int rank, int file) const;
  bool ReachesByPawnAdvance(Colour side, int rank, int file) const;

  // Repair steps.
  bool PlayWithRepair(const MoveText& text);
  bool PlayOnce(std::string_view text);
  bool RewriteCoordinates(MoveText& s);
  bool PlayPieceWithBothSquares(const MoveText& s);
  bool CompletePawnCapture(MoveText& s);
  int FindCaptureRank(int fromFile, int toFile) const;

  ErrorReporter& reporter_;
  std::unique_ptr<MoveRecord[]> history_;
  std::int16_t halfMovesPlayed_ = 0;
  AttackerList attackers_;
  CandidateList candidates_;
  Board board_{};
  // Where the pieces stand, as bitmasks: every write to board_ goes through
  // Put, or is followed by a recount or the restoring of a saved copy.
  BoardBits bits_;
  CastlingFlags castling_[2];
  MoveRecord current_;
  // The square carrying the en-passant marker: -1 none, kMarkerUnknown after
  // SetBoard (the board is then searched for markers).
  static constexpr int kMarkerUnknown = -2;
  int markerIndex_ = -1;
  // True while the position comes from the starting position through executed
  // moves: then the side that has just moved is never in check, and
  // inCheck_ tells whether the side to move is. Lets ExecuteMove look only at
  // the lines a move opens or closes instead of every line to both kings.
  bool positionChecked_ = true;
  bool inCheck_ = false;
};

// The writers on a single record, for callers that keep a copy of a game's
// records (the moves of the game shown last). n is the half-move number,
// whose parity tells the side of a castling move in ICCF notation.
MoveText FormatSan(const MoveRecord& record);
MoveText FormatLongMove(const MoveRecord& record);
MoveText FormatIccfMove(const MoveRecord& record, int n);

}  // namespace zenthor
