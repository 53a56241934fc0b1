// The games a search picked out of the loaded collection: one mark per game
// number. A mark of 0 means not selected; kFound (255) means found by "f"; a
// position search marks a level instead, the half-move (1 to MaxHalfMoves) at
// which the game matched, which orders a save. Marks hold 16 bits, so every
// level is kept exactly. The two kinds of mark never meet in one set.
// A set belongs to the command that made it and never outlives it.
#pragma once

#include <cstdint>
#include <vector>

namespace zenthor {

class SelectionSet {
 public:
  static constexpr std::uint16_t kFound = 255;

  // Covers the game numbers first to last, all unmarked (none when last <
  // first).
  SelectionSet(std::int32_t first, std::int32_t last);

  std::int32_t first() const { return first_; }
  std::int32_t last() const { return first_ + static_cast<std::int32_t>(marks_.size()) - 1; }

  // Mark of game n := 255.
  void MarkGame(std::int32_t n) { SetGameLevel(n, kFound); }

  // Mark of game n := level; 0 unselects it.
  void SetGameLevel(std::int32_t n, std::uint16_t level);

  // The mark of game n is not 0.
  bool IsGameMarked(std::int32_t n) const { return Mark(n) != 0; }

  // level := the mark of game n; true when it is not 0.
  bool GetGameLevel(std::int32_t n, std::uint16_t& level) const {
    level = Mark(n);
    return level != 0;
  }

  // The largest mark of the set; 0 when nothing is marked.
  std::uint16_t HighestLevel() const;

 private:
  // Numbers outside first..last have no mark: they read as 0 and setting
  // them does nothing, so a wrong number never touches memory it does not own.
  bool Covers(std::int32_t n) const { return n >= first_ && n <= last(); }
  std::uint16_t Mark(std::int32_t n) const { return Covers(n) ? marks_[Index(n)] : 0; }
  std::size_t Index(std::int32_t n) const { return static_cast<std::size_t>(n - first_); }

  std::int32_t first_;
  std::vector<std::uint16_t> marks_;
};

}  // namespace zenthor
