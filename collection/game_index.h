// The loaded collection: one entry per game, numbered from 1 in file order.
//
// An entry keeps the game's stored text (its non-blank lines, blanks collapsed,
// no blanks around periods, joined by a single CR, the last line ending with
// the result), where move 1 begins, how long the move text is and the result.
// Games are not parsed when they are loaded; the other commands reach a game
// through its number here.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zenthor {

inline constexpr int MaxGames = 4000;       // games a collection holds at most
inline constexpr int MaxGameText = 5000;    // characters of one game's text at most

// The result a game's terminator gives.
enum class GameResult : std::int16_t {
  kNone = 0,
  kWhiteWon = 1,
  kDrawn = 2,
  kBlackWon = 3,
};

// One game. The text is owned by the entry; text.c_str() is its zero-terminated
// form (the text never holds a 0 byte). A test builds one from a plain string:
//   GameEntry entry{"1.e4 e5 2.Nf3 1-0", 0, 13, GameResult::kWhiteWon};
struct GameEntry {
  std::string text;               // the game's stored text, at most MaxGameText characters
  std::uint16_t moveStart = 0;    // offset of the "1" that begins move 1
  std::int16_t moveLength = 0;    // characters of move text from moveStart up to the separator before the result
  GameResult result = GameResult::kNone;

  const char* Text() const { return text.c_str(); }
};

// Up to MaxGames entries, numbered from 1.
class GameIndex {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }
  bool Full() const { return Count() >= MaxGames; }

  // Entry n, 1 <= n <= Count().
  const GameEntry& Game(int n) const { return entries_[static_cast<std::size_t>(n - 1)]; }

  // Adds the next game; false (and nothing added) when the index is full.
  bool Add(GameEntry entry);

  // Drops every game; the count becomes 0. Safe when nothing is loaded.
  void Release();

 private:
  std::vector<GameEntry> entries_;
};

}  // namespace zenthor
