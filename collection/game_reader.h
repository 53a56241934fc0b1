// Reading one game after another from a collection file, without reports:
// each read gives a game or the kind of fault met, and the caller words it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "collection/game_index.h"
#include "collection/stored_line.h"
#include "platform/text_file.h"

namespace zenthor {

enum class ReadFault {
  kNone = 0,          // a game was read
  kNothingLeft = 1,   // the file ended with only blank lines left
  kTooMuchText = 2,   // more than MaxGameText characters before a terminator
  kUnterminated = 3,  // the file ended with text but without a terminator line
  kNoMoveOne = 4,     // a terminator, but no move 1
};

struct ReadOutcome {
  ReadFault fault = ReadFault::kNone;
  GameEntry game;              // the game read, when fault is kNone
  std::string_view gathered;   // the text gathered (in its stored form), valid until the next read
  bool fileEnded = false;      // the end of the file was reached
};

// Splits an open file into games. The line being read stays in the file's
// buffer; the reader owns the work area of the text being gathered.
class GameReader {
 public:
  explicit GameReader(platform::TextFileReader& file);

  ReadOutcome ReadOneGame();

  // Number of the last line read (from 1).
  std::int32_t LineCount() const { return lineCount_; }

 private:
  platform::TextFileReader& file_;
  std::unique_ptr<char[]> gathered_;  // the game's text being gathered, in its stored form
  std::size_t gatheredLength_ = 0;
  std::int32_t lineCount_ = 0;
  StoredLinePass appendStoredLine_ = BestStoredLineReadAhead();
};

}  // namespace zenthor
