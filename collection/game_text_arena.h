// The memory that holds the stored texts of a loaded collection.
//
// A game's text is gathered straight into its place here and stays there, so
// loading makes no second copy of it and no allocation per game. The texts lie
// one after another in a few large blocks (one when the file's size was known
// beforehand); a block never moves, so a text's address stays valid until the
// arena is released.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/memory.h"

namespace zenthor {

class GameTextArena {
 public:
  // The size the first block is to have: enough for all the texts to come,
  // when the caller knows that (the texts of a file are never longer than the
  // file, and the room of one game more).
  void Plan(std::size_t bytes) { planned_ = bytes; }

  // Where the next text is written: room bytes may be written there. What is
  // written is the arena's only once Keep takes it.
  char* Room(std::size_t room);

  // Keeps the first length bytes written at the place Room gave; the next
  // text follows them.
  void Keep(std::size_t length) { used_ += length; }

  // Lets every block go; the texts kept are gone.
  void Release();

 private:
  struct Block {
    platform::LargeBlock bytes;
    std::size_t size = 0;
  };

  std::vector<Block> blocks_;
  std::size_t used_ = 0;      // bytes kept in the last block
  std::size_t planned_ = 0;   // size of the next block, when larger than needed
};

}  // namespace zenthor
