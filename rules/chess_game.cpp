/*
 * Creates the model and handles whole-position changes: the constructor allocates the fixed-size
 * history and starts a game, ResetGame sets up the opening array, ExportBoard copies the board out
 * and SetBoard installs any position. Each path that replaces board_ recounts bits_ so the
 * bitmasks match.
 */
#include "rules/chess_game.h"

#include <new>

#include "rules/internal_fault.h"

namespace zenthor {

ChessGame::ChessGame(ErrorReporter& reporter) : reporter_(reporter) {
  history_.reset(new (std::nothrow) MoveRecord[MaxHalfMoves]);
  // Fault does not return, so ResetGame never runs without a history.
  if (!history_) Fault("9---Not enough memory", 999, 5010);
  ResetGame();
}

ChessGame::~ChessGame() = default;

void ChessGame::Fault(std::string_view message, std::int32_t number, std::int32_t reference) const {
  ReportRulesFault(reporter_, message, number, reference);
}

void ChessGame::ResetGame() {
  static constexpr PieceKind kBackRank[8] = {kRook, kKnight, kBishop, kQueen, kKing, kBishop, kKnight, kRook};
  halfMovesPlayed_ = 0;
  current_.code = kMoveOk;
  current_.failed = 0;
  castling_[0] = {};
  castling_[1] = {};
  board_.fill(Square{});
  markerIndex_ = -1;
  positionChecked_ = true;
  inCheck_ = false;
  // File 1 is the a-file, so kBackRank[0] puts rooks on a1/a8 and kBackRank[4] puts kings on
  // e1/e8.
  for (int file = 1; file <= 8; ++file) {
    At(2, file) = {kPawn, kWhite, 0};
    At(7, file) = {kPawn, kBlack, 0};
    At(1, file) = {kBackRank[file - 1], kWhite, 0};
    At(8, file) = {kBackRank[file - 1], kBlack, 0};
  }
  bits_.Recount(board_);
}

void ChessGame::ExportBoard(Board& target, bool stripMarkers) const {
  target = board_;
  if (!stripMarkers) return;
  for (Square& square : target) {
    // A marker square has piece 0 but carries a colour and marker 1, so it is reset to all zeros.
    if (square.epMarker != 0) square = Square{};
  }
}

void ChessGame::SetBoard(const Board& board) {
  board_ = board;
  bits_.Recount(board_);
  // The marker square and check state of a foreign board are unknown, so neither the marker cache
  // nor the shortcut of positionChecked_ may be trusted.
  markerIndex_ = kMarkerUnknown;
  positionChecked_ = false;
}

}  // namespace zenthor
