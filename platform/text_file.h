// Text files as the program reads and writes them.
//
// Reading accepts DOS and Unix text alike: a line ends at LF, CR LF or a lone
// CR, and the text ends at the end of the file or at the first Ctrl-Z. The
// file is read in large blocks; lines are handed out one at a time.
//
// Writing always uses CR LF line ends. Each file keeps the result of its last
// failed operation (0 when all went well) until the caller takes it, so that
// an output check can look at it after writing and closing.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace zenthor::platform {

// Longest line a reader hands out; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxTextLine = 65534;

class TextFileReader {
 public:
  TextFileReader() = default;
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;
  ~TextFileReader();

  // Opens name for reading; on failure IoResult() tells why.
  bool Open(const std::string& name);
  bool IsOpen() const { return fd_ >= 0; }
  int IoResult() const { return ioResult_; }

  // True when no character is left before the end of the text.
  bool AtEnd();

  // The next line, without its line end, in line (at most kMaxTextLine
  // characters; a 0 byte reads as a blank). False, with line empty, when the
  // text had ended.
  bool ReadLine(std::string& line);

  void Close();

 private:
  bool Fill();                 // reads the next block; false when the file has none
  bool HasChar();              // a character is available at pos_ (refilling as needed)

  int fd_ = -1;
  int ioResult_ = 0;
  bool fileDone_ = false;      // the file has no more blocks
  bool textDone_ = false;      // a Ctrl-Z was met
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
};

class TextFileWriter {
 public:
  TextFileWriter() = default;
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  ~TextFileWriter();

  // Creates (empties) or opens for appending; false on failure, with the
  // result kept.
  bool Create(const std::string& name);
  bool Append(const std::string& name);
  bool IsOpen() const { return file_ != nullptr; }

  // Writes text as it is; WriteLine adds CR LF. On a file that is not open the
  // result becomes "file not open".
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});

  // Closes the file, keeping the result of a failed flush.
  void Close();

  // The first failed operation's result since the last call, and resets it.
  int TakeIoResult();

 private:
  bool OpenWithMode(const std::string& name, const char* mode);
  void Fail(int result);

  std::FILE* file_ = nullptr;
  int ioResult_ = 0;
};

}  // namespace zenthor::platform
