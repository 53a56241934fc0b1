// One move text of 0 to 12 bytes played on a position from a real game: the
// first byte picks the game prefix replayed before it.
//
// Checked for every input: no fault report, a failed move changes nothing,
// a played move advances the count by one and leaves one king per side, the
// move as written back in short algebraic notation plays the same move from
// the same position, and the model gives the same answer when it cannot rely
// on the position's history (a position put on the board directly, which
// makes it test every line to both kings).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "rules/chess_game.h"

namespace {

using zenthor::Board;
using zenthor::ChessGame;

// Positions worth a move: castling either side, en passant pending, promotion
// pending, ambiguous knights and rooks, checks and mates, pins, a rook taken
// in its corner, and middle games of complete games.
constexpr const char* kPrefixes[] = {
    "",
    "e4 d5 e5 f5",
    "e4 e5 Nf3 Nc6 Bc4 Bc5",
    "d4 d5 Nc3 Nc6 Bf4 Bf5 Qd2 Qd7",
    "h4 g5 hxg5 h5 gxh6 Nc6 h7 Nb4",
    "d4 d5 Nf3 Nf6",
    "a4 a5 h4 h5 Ra3 Ra6 Rhh3 Rhh6",
    "e4 f5",
    "f3 e5 g4",
    "e4 e5 Qh5 Nc6 Bc4 Nf6",
    "e4 e5 Nf3 d6 d4 Bg4 dxe5 Bxf3 Qxf3 dxe5 Bc4 Nf6 Qb3 Qe7 Nc3 c6 Bg5 b5 Nxb5 cxb5 Bxb5+ Nbd7",
    "e4 e5 f4 exf4 Bc4 Qh4+ Kf1 b5 Bxb5 Nf6 Nf3 Qh6 d3 Nh5 Nh4 Qg5 Nf5 c6 g4 Nf6 Rg1 cxb5 h4 Qg6 h5 Qg5 "
    "Qf3 Ng8 Bxf4 Qf6 Nc3 Bc5 Nd5 Qxb2",
    "e4 e5 Nf3 Nc6 Bc4 Bc5 b4 Bxb4 c3 Ba5 d4 exd4 O-O d3 Qb3 Qf6 e5 Qg6 Re1 Nge7 Ba3 b5 Qxb5 Rb8 Qa4 Bb6 "
    "Nbd2 Bb7 Ne4 Qf5 Bxd3 Qh5 Nf6+ gxf6 exf6 Rg8 Rad1 Qxf3",
    "e4 d5 e5 d4 e6 d3 exf7+ Kd7 Nf3 dxc2 Ne5+ Ke6 a3",
    "g3 b6 Nf3 Bb7 Bh3 Bxf3 e3 Bxh1",
    "e4 e5 Nc3 Bb4 d3 Nf6",
};
constexpr std::size_t kPrefixCount = sizeof(kPrefixes) / sizeof(kPrefixes[0]);

void PlayPrefix(ChessGame& game, std::string_view line) {
  game.ResetGame();
  while (!line.empty()) {
    const auto blank = line.find(' ');
    if (!game.ApplyMoveText(line.substr(0, blank))) std::abort();  // the prefixes are legal games
    if (blank == std::string_view::npos) break;
    line.remove_prefix(blank + 1);
  }
}

int CountKings(const Board& board, std::uint8_t colour) {
  int kings = 0;
  for (const auto& square : board) kings += square.piece == zenthor::kKing && square.colour == colour;
  return kings;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > 13) return -1;
  static zenthor::ErrorReporter reporter;
  static ChessGame game(reporter);
  const std::string_view prefix = kPrefixes[data[0] % kPrefixCount];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

  static ChessGame reference(reporter);
  PlayPrefix(reference, prefix);
  Board start;
  reference.ExportBoard(start, false);
  reference.SetBoard(start);
  const bool referenceOk = reference.ApplyMoveText(text);
  Board referenceAfter;
  reference.ExportBoard(referenceAfter, false);

  PlayPrefix(game, prefix);
  Board before;
  game.ExportBoard(before, false);
  const int played = game.halfMovesPlayed();
  const bool ok = game.ApplyMoveText(text);
  Board after;
  game.ExportBoard(after, false);
  if (ok != referenceOk || after != referenceAfter || game.current().code != reference.current().code) std::abort();
  if (!ok) {
    if (game.halfMovesPlayed() != played || after != before) std::abort();
    return 0;
  }
  if (game.halfMovesPlayed() != played + 1) std::abort();
  if (CountKings(after, zenthor::kWhite) != 1 || CountKings(after, zenthor::kBlack) != 1) std::abort();
  const zenthor::MoveText san = game.WriteSan(played + 1);
  game.WriteLongMove(played + 1);
  game.WriteIccfMove(played + 1);

  PlayPrefix(game, prefix);
  if (!game.ApplyMoveText(san)) std::abort();
  Board again;
  game.ExportBoard(again, false);
  if (again != after) std::abort();
  return 0;
}
