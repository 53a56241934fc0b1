// Text files as the program reads and writes them.
//
// Reading accepts DOS and Unix text alike: a line ends at LF, CR LF or a lone
// CR, and the text ends at the end of the file or at the first Ctrl-Z. The
// file is read in large blocks (not mapped: a file that another program
// shortens while it is read must not end the run); lines are handed out one
// at a time.
//
// Writing always uses CR LF line ends. Each file keeps the result of its last
// failed operation (0 when all went well) until the caller takes it, so that
// an output check can look at it after writing and closing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <memory>

#include <sys/stat.h>

#include "platform/line_ends.h"
#include "platform/memory.h"

namespace zenthor::platform {

// Longest line a reader hands out; the rest of a longer line is dropped.
inline constexpr std::size_t kMaxTextLine = 65534;

// Bytes after every line handed out by NextLine that may be read (not
// written): they lie in the reader's buffer, their values are of no meaning.
// They let a line be scanned in whole blocks.
inline constexpr std::size_t kLineReadSlack = 32;

class TextFileReader {
 public:
  TextFileReader() = default;
  // A reader that finds line ends with the given pass (benchmarks compare them).
  explicit TextFileReader(LineEndFinder findLineEnd) : findLineEnd_(findLineEnd) {}
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;
  ~TextFileReader();

  // Opens name for reading; on failure IoResult() tells why. Only a regular
  // file opens: anything else under the name gives access denied at once.
  bool Open(const std::string& name);
  bool IsOpen() const { return fd_ >= 0; }
  int IoResult() const { return ioResult_; }

  // The size of the open file in bytes when it was opened.
  std::size_t Size() const { return size_; }

  // Bytes of the file taken so far: where the next line begins.
  std::size_t BytesRead() const { return bytesFetched_ - (end_ - pos_); }

  // True when no character is left before the end of the text.
  bool AtEnd() { return !HasChar(); }

  // The next line, without its line end, at most kMaxTextLine characters (a 0
  // byte reads as a blank). The view points into the reader's buffer and
  // stays valid until the next call of NextLine, ReadLine or AtEnd; the
  // kLineReadSlack bytes after it may be read too. False, with an empty view,
  // when the text had ended.
  bool NextLine(std::string_view& line) {
    // Nearly every line ends with an LF, a CR LF or a CR inside the text at
    // hand; the rest (and the first line after a pending skip) go the long way.
    if (HasCharHere()) {
      const std::size_t limit = std::min(end_, pos_ + kMaxTextLine);
      const std::size_t stop = findLineEnd_(data_, pos_, limit);
      if (stop + 1 < end_ && stop < limit && (data_[stop] == '\n' || data_[stop] == '\r')) {
        line = std::string_view(data_ + pos_, stop - pos_);
        pos_ = stop + 1 + (data_[stop] == '\r' && data_[stop + 1] == '\n' ? 1 : 0);
        return true;
      }
    }
    return NextLineSlow(line);
  }

  // The same, copied into line.
  bool ReadLine(std::string& line);

  void Close();

 private:
  bool Refill();        // keeps the unread rest and reads more after it; false when nothing came
  bool NextLineSlow(std::string_view& line);
  // A character of the text is at pos_, with nothing pending to skip.
  bool HasCharHere() const { return !skipLf_ && !skipLine_ && pos_ < end_ && data_[pos_] != '\x1a'; }
  // A character of the text is at pos_ (after skipping what is pending).
  bool HasChar() { return HasCharHere() || HasCharSlow(); }
  bool HasCharSlow();
  bool SkipPending();   // drops the LF of a CR LF split by a refill and the rest of an overlong line

  int fd_ = -1;
  int ioResult_ = 0;
  std::size_t size_ = 0;
  bool fileDone_ = false;    // the file has no more blocks
  bool textDone_ = false;    // a Ctrl-Z was met
  bool skipLf_ = false;      // the last line ended with a CR: an LF right after it belongs to it
  bool skipLine_ = false;    // the last line was cut: drop the rest of it
  LargeBlock buffer_;          // the blocks read
  char* data_ = nullptr;      // the text at hand, in buffer_
  std::size_t pos_ = 0;
  std::size_t end_ = 0;
  std::size_t bytesFetched_ = 0;  // bytes read from the file into the buffer
  LineEndFinder findLineEnd_ = FindLineEnd16;
};

// A text file being written, all or nothing. Create writes a regular file
// under a scratch name beside it (same folder, same permissions and owner as
// the file it replaces) and renames it over the name only when Close finds
// every write done; Append remembers the file's length and cuts the file back
// to it when a write fails. Abandon, the end of the run through exit, and
// SIGINT, SIGTERM or SIGHUP undo a write that is not complete (see
// pending_writes.h). A character or block device (/dev/null, /dev/full) is
// written directly; a named pipe or socket is refused (access denied), so
// nothing waits on it. Text is kept in a buffer and handed to the file when
// the buffer fills, at Flush and at Close.
class TextFileWriter {
 public:
  TextFileWriter() = default;
  TextFileWriter(const TextFileWriter&) = delete;
  TextFileWriter& operator=(const TextFileWriter&) = delete;
  ~TextFileWriter();

  // Creates (replaces) or opens for appending; false on failure, with the
  // result kept.
  bool Create(const std::string& name);
  bool Append(const std::string& name);
  bool IsOpen() const { return fd_ >= 0; }

  // Writes text as it is; WriteLine adds CR LF. On a file that is not open the
  // result becomes "file not open".
  void Write(std::string_view text);
  void WriteLine(std::string_view text = {});

  // Hands the buffered text to the file; a failure is kept.
  void Flush();

  // Completes the file: the replacement takes the name, the append stays.
  // When any write failed, the file is left as it was before instead, and
  // the failure is kept.
  void Close();

  // Leaves the file as it was before it was opened, and closes it.
  void Abandon();

  // The first failed operation's result since the last call, and resets it.
  int TakeIoResult();

 private:
  bool OpenFile(const std::string& typedName, bool append);
  bool OpenDirect(const std::string& path, int flags);
  bool OpenReplacement(const std::string& path, const struct stat* existing);
  bool OpenAppend(const std::string& path);
  void Fail(int result);
  void Reset();

  int fd_ = -1;
  int ioResult_ = 0;
  bool failed_ = false;         // a write failed since the file was opened
  std::string buffer_;
  std::string target_;          // what a replacement is renamed to
  std::string scratch_;         // the replacement being written; empty for a direct write or an append
  off_t appendStart_ = -1;      // an append's length before, -1 for no append
  int pendingWrite_ = 0;        // the record that undoes the write if the run ends first
};

}  // namespace zenthor::platform
