// A large regular file mapped into memory for one pass from its start to its
// end, as the text file reader uses it: the bytes are read where the system
// keeps them instead of being copied into a buffer, a stretch ahead of the
// reader is made ready at a time, and what it has passed is let go, so that
// the memory in use stays small.
#pragma once

#include <cstddef>

namespace zenthor::platform {

class TextFileMap {
 public:
  TextFileMap() = default;
  TextFileMap(const TextFileMap&) = delete;
  TextFileMap& operator=(const TextFileMap&) = delete;
  ~TextFileMap();

  // Maps the size bytes of the open file fd, followed by at least slack
  // readable bytes; false (and nothing mapped) when the system refuses.
  bool Map(int fd, std::size_t size, std::size_t slack);
  void Unmap();

  // The file's bytes (writable; writes stay private), or null.
  char* data() const { return base_; }

  // The offset from which on Reached is to be called again.
  std::size_t nextStep() const { return nextStep_; }

  // The reader no longer needs the bytes before offset at: they are let go,
  // and the stretch after it is made ready.
  void Reached(std::size_t at);

 private:
  char* base_ = nullptr;
  std::size_t length_ = 0;    // of the whole mapping, slack included
  std::size_t size_ = 0;      // of the file
  std::size_t page_ = 0;
  std::size_t released_ = 0;  // bytes before this are let go
  std::size_t ready_ = 0;     // bytes before this were made ready
  std::size_t nextStep_ = 0;
};

}  // namespace zenthor::platform
