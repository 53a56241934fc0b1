// Reading one game after another from a collection file, without reports:
// each read gives a game or the kind of fault met, and the caller words it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "collection/game_index.h"
#include "collection/stored_line.h"
#include "platform/text_file.h"

namespace zenthor {

enum class ReadFault {
  kNone = 0,          // a game was read
  kNothingLeft = 1,   // the file ended with only blank lines left
  kTooMuchText = 2,   // more characters than the game text limit before a terminator
  kUnterminated = 3,  // the file ended with text but without a terminator line
  kNoMoveOne = 4,     // a terminator, but no move 1
};

struct ReadOutcome {
  ReadFault fault = ReadFault::kNone;
  GameEntry game;              // the game read, when fault is kNone; its text is kept in the arena
  std::string_view gathered;   // the text gathered (in its stored form), valid until the next read
  bool fileEnded = false;      // the end of the file was reached
};

// Splits an open file into games. The line being read stays in the file's
// buffer; each game's text is gathered in its stored form straight into the
// arena, where it stays when it makes a game (zero-terminated) and is written
// over by the next game otherwise.
class GameReader {
 public:
  // Room one game may need in the arena: a full game text of maxGameText
  // characters, the longest line with its CR, the text's 0 byte and what the
  // stored-form passes write beyond.
  static constexpr std::size_t GatherRoom(std::int32_t maxGameText) {
    return static_cast<std::size_t>(maxGameText) + platform::kMaxTextLine + 2 + kStoredLineSlack;
  }

  // A game's text may hold up to maxGameText characters (counted with the
  // blanks around periods still in it). The stored form is made by the given
  // pass (benchmarks compare them), by default the widest the processor
  // offers.
  GameReader(platform::TextFileReader& file, GameTextArena& texts, std::int32_t maxGameText,
             StoredLinePass appendStoredLine = BestStoredLineReadAhead());

  ReadOutcome ReadOneGame();

  // Number of the last line read (from 1).
  std::int32_t LineCount() const { return lineCount_; }

 private:
  platform::TextFileReader& file_;
  GameTextArena& texts_;
  std::size_t maxGameText_;
  std::size_t gatherRoom_;
  std::int32_t lineCount_ = 0;
  StoredLinePass appendStoredLine_;
};

}  // namespace zenthor
