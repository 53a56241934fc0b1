// The loaded collection: one entry per game, numbered from 1 in file order.
//
// An entry keeps the game's stored text (its non-blank lines, blanks collapsed,
// no blanks around periods, joined by a single CR, the last line ending with
// the result), where move 1 begins, how long the move text is and the result.
// Games are not parsed when they are loaded; the other commands reach a game
// through its number here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/game_text_arena.h"

namespace zenthor {

// The limits a collection has unless the user's settings change them
// (collection/collection_limits.h).
inline constexpr int MaxGames = 4000;       // games a collection holds at most
inline constexpr int MaxGameText = 5000;    // characters of one game's text at most

// The result a game's terminator gives.
enum class GameResult : std::int16_t {
  kNone = 0,
  kWhiteWon = 1,
  kDrawn = 2,
  kBlackWon = 3,
  kUnknown = 4,  // "*": the game is unfinished or its result is not known
};

// A game's stored text, zero-terminated and never changed. A loaded game's
// text lies in its index's text arena and this only refers to it; a text made
// from a plain string (a test's game, the display's cleaned move text) is a
// copy of its own, shared by the copies of the entry.
class GameText {
 public:
  GameText() = default;
  // A copy of its own; implicit, so that an entry is built from a plain string.
  GameText(std::string text);
  GameText(const char* text) : GameText(std::string(text)) {}

  // Refers to length characters at text, which must be followed by a 0 byte
  // and stay unchanged for as long as the text is used.
  static GameText Refer(const char* text, std::size_t length);

  std::string_view View() const { return {data_, size_}; }
  operator std::string_view() const { return View(); }
  const char* CStr() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  char operator[](std::size_t i) const { return data_[i]; }

  friend bool operator==(const GameText& a, std::string_view b) { return a.View() == b; }

 private:
  std::shared_ptr<const std::string> owned_;  // the copy of its own, if any
  const char* data_ = "";
  std::size_t size_ = 0;
};

// One game. A test builds one from a plain string:
//   GameEntry entry{"1.e4 e5 2.Nf3 1-0", 0, 13, GameResult::kWhiteWon};
struct GameEntry {
  GameText text;                  // the game's stored text, within the game text limit
  std::uint32_t moveStart = 0;    // offset of the "1" that begins move 1
  std::int32_t moveLength = 0;    // characters of move text from moveStart up to the separator before the result
  GameResult result = GameResult::kNone;

  // The text as a C string (it never holds a 0 byte).
  const char* Text() const { return text.CStr(); }
};

// The entries, numbered from 1, and the arena that holds the texts of the
// games loaded from a file. The loader keeps the count within the game limit.
class GameIndex {
 public:
  int Count() const { return static_cast<int>(entries_.size()); }

  // Entry n, 1 <= n <= Count().
  const GameEntry& Game(int n) const { return entries_[static_cast<std::size_t>(n - 1)]; }

  // Adds the next game. An entry referring to the arena must refer to texts
  // kept there.
  void Add(GameEntry entry);

  // Where the loader gathers and keeps the texts of the games it adds.
  GameTextArena& Texts() { return texts_; }

  // Drops every game and the arena; the count becomes 0. Safe when nothing
  // is loaded.
  void Release();

 private:
  std::vector<GameEntry> entries_;
  GameTextArena texts_;
};

}  // namespace zenthor
