// Fixed tables of the board's geometry, so that the searches walk rays and
// knight jumps by square index without testing the board's edges.
//
// Directions are numbered in the order the rules examine them: the diagonals
// (rank, file) (+1, -1), (+1, +1), (-1, +1), (-1, -1), then the orthogonals
// (+1, 0), (0, +1), (-1, 0), (0, -1). Square indices are those of the Board,
// (rank - 1) * 8 + (file - 1).
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "rules/chess_types.h"

namespace zenthor {

// One step on the board: the ranks and files it moves.
struct Step {
  int rank;
  int file;
};

// The eight directions, diagonals first, and the square-index change of one
// step in each.
inline constexpr Step kDirectionSteps[8] = {{1, -1}, {1, 1}, {-1, 1}, {-1, -1}, {1, 0}, {0, 1}, {-1, 0}, {0, -1}};
inline constexpr int kDirectionDelta[8] = {7, 9, -7, -9, 8, 1, -8, -1};
inline constexpr int kFirstDiagonal = 0;
inline constexpr int kFirstOrthogonal = 4;
inline constexpr int kNoDirection = 8;

// Knight jumps and king steps in the order the rules examine them (the order
// decides which of several candidates is found first).
inline constexpr Step kKnightSteps[8] = {{2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}};
inline constexpr Step kKingSteps[8] = {{1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};

struct BoardGeometry {
  // Squares from a square to the board's edge in each direction.
  std::array<std::array<std::uint8_t, 8>, 64> rayLength{};
  // The squares a knight jumps to from a square, in the rules' order.
  std::array<std::array<std::int8_t, 8>, 64> knightTargets{};
  std::array<std::uint8_t, 64> knightCount{};
  // The same squares as one bitmask (bit i for square index i), and the
  // squares next to a square.
  std::array<std::uint64_t, 64> knightJumps{};
  std::array<std::uint64_t, 64> neighbours{};
  // The direction leading from one square to another on the same rank, file
  // or diagonal; kNoDirection when they share none (or are the same square).
  std::array<std::array<std::int8_t, 64>, 64> direction{};
  // The squares from a square to the board's edge in each direction, one bit
  // a square (bit i for square index i); none in kNoDirection.
  std::array<std::array<std::uint64_t, 9>, 64> ray{};
  // The four diagonal rays of a square together, and the four orthogonal ones.
  std::array<std::uint64_t, 64> diagonals{};
  std::array<std::uint64_t, 64> orthogonals{};
};

constexpr BoardGeometry MakeBoardGeometry() {
  BoardGeometry g;
  for (int index = 0; index < 64; ++index) {
    const int rank = index / 8 + 1;
    const int file = index % 8 + 1;
    for (int d = 0; d < 8; ++d) {
      int length = 0;
      while (OnBoard(rank + (length + 1) * kDirectionSteps[d].rank, file + (length + 1) * kDirectionSteps[d].file)) {
        ++length;
      }
      g.rayLength[index][d] = static_cast<std::uint8_t>(length);
    }
    int count = 0;
    for (int k = 0; k < 8; ++k) {
      const int r = rank + kKnightSteps[k].rank;
      const int f = file + kKnightSteps[k].file;
      if (!OnBoard(r, f)) continue;
      g.knightTargets[index][count++] = static_cast<std::int8_t>(SquareIndex(r, f));
      g.knightJumps[index] |= std::uint64_t{1} << SquareIndex(r, f);
    }
    for (const auto& step : kKingSteps) {
      if (OnBoard(rank + step.rank, file + step.file)) {
        g.neighbours[index] |= std::uint64_t{1} << SquareIndex(rank + step.rank, file + step.file);
      }
    }
    g.knightCount[index] = static_cast<std::uint8_t>(count);
    for (int other = 0; other < 64; ++other) g.direction[index][other] = kNoDirection;
    for (int d = 0; d < 8; ++d) {
      for (int k = 1; k <= g.rayLength[index][d]; ++k) {
        g.direction[index][index + k * kDirectionDelta[d]] = static_cast<std::int8_t>(d);
        g.ray[index][d] |= std::uint64_t{1} << (index + k * kDirectionDelta[d]);
      }
      (d < kFirstOrthogonal ? g.diagonals : g.orthogonals)[index] |= g.ray[index][d];
    }
  }
  return g;
}

inline constexpr BoardGeometry kGeometry = MakeBoardGeometry();

// The first square in direction d from square whose bit is set in occupied
// (the nearest piece on that ray), or -1 when the ray is empty. The squares of
// a ray in directions of positive index change come in rising bit order.
inline int NearestOnRay(std::uint64_t occupied, int square, int d) {
  const std::uint64_t pieces = kGeometry.ray[square][d] & occupied;
  if (pieces == 0) return -1;
  return kDirectionDelta[d] > 0 ? std::countr_zero(pieces) : 63 - std::countl_zero(pieces);
}

// The squares strictly between two squares of one line (of direction d from
// from): the ray from from up to, but not including, to.
inline std::uint64_t Between(int from, int to, int d) {
  return kGeometry.ray[from][d] & ~kGeometry.ray[to][d] & ~(std::uint64_t{1} << to);
}

}  // namespace zenthor
