// Random legal chess games written as collection text, for benchmarks at a
// million games. Every game is played afresh by the project's own rules from
// a seeded generator, so the same seed always gives the same bytes, and no
// two games are copies of each other.
#pragma once

#include <cstdint>
#include <string>

namespace zenthor::bench {

// A small, fast generator whose sequence is the same on every platform.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
  }
  // A number from 0 to n - 1 (n > 0).
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // True in percent cases out of 100.
  bool Chance(int percent) { return Below(100) < percent; }

 private:
  std::uint64_t state_;
};

class RandomGameWriter {
 public:
  explicit RandomGameWriter(std::uint64_t seed);
  ~RandomGameWriter();
  RandomGameWriter(const RandomGameWriter&) = delete;
  RandomGameWriter& operator=(const RandomGameWriter&) = delete;

  // Appends the next game to out, with CR LF line ends and an empty
  // line after it: PGN tags and movetext, or now and then loose text (two
  // heading lines, then numbered moves). Moves are written strictly or with
  // the spellings people type (no capture or check marks, o-o, 0-0,
  // from-to coordinates, "=" before a promotion); some moves carry
  // comments, NAGs, marks or a variation of legal moves.
  void AppendGame(std::string& out);

 private:
  struct State;
  State* state_;
};

}  // namespace zenthor::bench
