// Complete games as collections hold them, once in strict notation and once
// in the sloppy spellings typed collections use, with positions along the way
// written down by hand as FEN piece placements.
#pragma once

#include <vector>

namespace zenthor::testing {

// A hand-written position inside a game: halfMove counts from 1, so 10 in the opera game is the
// position after 5...dxe5. placement holds only the piece-placement field of a FEN, and it is
// compared against PlacementOf of the board at that point.
struct Checkpoint {
  int halfMove;
  const char* placement;
};

// halfMoves is the count that both texts must tokenize to and replay to in full. Each checkpoint
// is checked against the strict and the sloppy replay alike.
struct FamousGame {
  const char* name;
  int halfMoves;
  const char* strict;  // stored move text, strict short algebraic
  const char* sloppy;  // the same moves as typed collections spell them
  // Checkpoints are listed in rising halfMove order, and the last one of each game, where there is
  // one, is at its final half-move.
  std::vector<Checkpoint> checkpoints;
};

// Built once, on the first call, as a function-local static, so the returned reference stays valid
// for the whole run. The tests index it directly, so the opera game must stay first.
inline const std::vector<FamousGame>& FamousGames() {
  // The strict texts hold lone carriage returns, one of them between a move number and its move
  // ("12.\rO-O-O"). The sloppy ones drop captures and checks ("de", "Bf3"), write castling as
  // "ooo" or "00", and use coordinates ("e2e4", "Ng1-f3"), "ba8Q" and "dxe6ep".
  static const std::vector<FamousGame> games = {
      {"Paris 1858, the opera game", 33,
       "1.e4 e5 2.Nf3 d6 3.d4 Bg4 4.dxe5 Bxf3 5.Qxf3 dxe5 6.Bc4 Nf6\r7.Qb3 Qe7 8.Nc3 c6 9.Bg5 b5 10.Nxb5 "
       "cxb5 11.Bxb5+ Nbd7 12.\rO-O-O Rd8 13.Rxd7 Rxd7 14.Rd1 Qe6 15.Bxd7+ Nxd7 16.Qb8+ Nxb8 17.Rd8#",
       "1 e4 e5 2 Nf3 d6 3 d4 Bg4 4 de Bf3 5 Qf3 de 6 Bc4 Nf6 7 Qb3 Qe7 8 Nc3 c6 9 Bg5 b5 10 Nb5 cb 11 Bb5 "
       "Nbd7 12 ooo Rd8 13 Rd7 Rd7 14 Rd1 Qe6 15 Bd7 Nd7 16 Qb8 Nb8 17 Rd8",
       {{10, "rn1qkbnr/ppp2ppp/8/4p3/4P3/5Q2/PPP2PPP/RNB1KB1R"},
        {23, "r3kb1r/p2nqppp/5n2/1B2p1B1/4P3/1Q6/PPP2PPP/2KR3R"},
        {33, "1n1Rkb1r/p4ppp/4q3/4p1B1/4P3/8/PPP2PPP/2K5"}}},
      {"London 1851, the immortal game", 45,
       "1.e4 e5 2.f4 exf4 3.Bc4 Qh4+ 4.Kf1 b5 5.Bxb5 Nf6 6.Nf3 Qh6 7.d3 Nh5 8.Nh4 Qg5 9.Nf5 c6 10.g4 Nf6 "
       "11.Rg1 cxb5 12.h4 Qg6 13.h5 Qg5 14.Qf3 Ng8 15.Bxf4 Qf6 16.Nc3 Bc5 17.Nd5 Qxb2 18.Bd6 Bxg1 19.e5 "
       "Qxa1+ 20.Ke2 Na6 21.Nxg7+ Kd8 22.Qf6+ Nxf6 23.Be7#",
       "1.e2e4 e7e5 2.f2f4 e5f4 3.f1c4 d8h4 4.e1f1 b7b5 5.c4b5 g8f6 6.g1f3 h4h6 7.d2d3 f6h5 8.f3h4 h6g5 "
       "9.h4f5 c7c6 10.g2g4 h5f6 11.h1g1 c6b5 12.h2h4 g5g6 13.h4h5 g6g5 14.d1f3 f6g8 15.c1f4 g5f6 16.b1c3 "
       "f8c5 17.c3d5 f6b2 18.f4d6 c5g1 19.e4e5 b2a1 20.f1e2 b8a6 21.f5g7 e8d8 22.f3f6 g8f6 23.d6e7",
       {{6, "rnb1kbnr/pppp1ppp/8/8/2B1Pp1q/8/PPPP2PP/RNBQK1NR"},
        {45, "r1bk3r/p2pBpNp/n4n2/1p1NP2P/6P1/3P4/P1P1K3/q5b1"}}},
      {"Berlin 1852, the evergreen game", 47,
       "1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.b4 Bxb4 5.c3 Ba5 6.d4 exd4 7.O-O d3 8.Qb3 Qf6 9.e5 Qg6 10.Re1 Nge7 "
       "11.Ba3 b5 12.Qxb5 Rb8 13.Qa4 Bb6 14.Nbd2 Bb7 15.Ne4 Qf5 16.Bxd3 Qh5 17.Nf6+ gxf6 18.exf6 Rg8 "
       "19.Rad1 Qxf3 20.Rxe7+ Nxe7 21.Qxd7+ Kxd7 22.Bf5+ Ke8 23.Bd7+ Kf8 24.Bxe7#",
       "1.e4 e5 2.Ng1-f3 Nc6 3.Bc4 Bc5 4.b4 Bb4 5.c3 Ba5 6.d4 ed 7.00 d3 8.Qb3 Qf6 9.e5 Qg6 10.Re1 Nge7 "
       "11.Ba3 b5 12.Qb5 Rb8 13.Qa4 Bb6 14.Nb1d2 Bb7 15.Ne4 Qf5 16.Bd3 Qh5 17.Nf6 gf 18.ef Rg8 19.Rad1 Qf3 "
       "20.Re7 Ne7 21.Qd7 Kd7 22.Bf5 Ke8 23.Bd7 Kf8 24.Be7#",
       {{13, "r1bqk1nr/pppp1ppp/2n5/b7/2BpP3/2P2N2/P4PPP/RNBQ1RK1"},
        {47, "1r3kr1/pbpBBp1p/1b3P2/8/8/2P2q2/P4PPP/3R2K1"}}},
      {"a pawn's march to promotion", 9, "1.e4 d5 2.exd5 c6 3.dxc6 Nf6 4.cxb7 Nbd7 5.bxa8=Q",
       "1 e2e4 d7d5 2 ed c6 3 dc Nf6 4 cb Nbd7 5 ba8Q",
       {{9, "Q1bqkb1r/p2npppp/5n2/8/8/8/PPPP1PPP/RNBQKBNR"}}},
      {"an en-passant capture", 6, "1.d4 Nf6 2.d5 e5 3.dxe6 Bc5", "1.d2-d4 Ng8f6 2.d5 e5 3.dxe6ep Bf8c5",
       {{4, "rnbqkb1r/pppp1ppp/5n2/3Pp3/8/8/PPP1PPPP/RNBQKBNR"},
        {6, "rnbqk2r/pppp1ppp/4Pn2/2b5/8/8/PPP1PPPP/RNBQKBNR"}}},
  };
  return games;
}

}  // namespace zenthor::testing
