#include "platform/text_file.h"

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/io_result.h"
#include "platform/line_ends.h"

namespace zenthor::platform {

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 20;
// A block after the longest unread rest, and the bytes after the text that a
// line's reader may look at.
constexpr std::size_t kBufferSize = kReadBlock + kMaxTextLine + kLineReadSlack;
constexpr char kCtrlZ = 26;

}  // namespace

TextFileReader::~TextFileReader() { Close(); }

bool TextFileReader::Open(const std::string& name) {
  Close();
  ioResult_ = kIoOk;
  // Only a regular file is read: a folder, a named pipe, a socket or a device
  // (which may never end, or wait for ever) is answered as a file that does
  // not open.
  const int fd = OpenRegularForReading(name, ioResult_);
  if (fd < 0) return false;
  struct stat info {};
  fd_ = fd;
  size_ = ::fstat(fd, &info) == 0 ? static_cast<std::size_t>(info.st_size) : 0;
  fileDone_ = textDone_ = skipLf_ = skipLine_ = false;
  pos_ = end_ = bytesFetched_ = 0;
  return true;
}

void TextFileReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffer_.reset();
  data_ = nullptr;
  pos_ = end_ = bytesFetched_ = 0;
}

bool TextFileReader::Refill() {
  if (fd_ < 0 || fileDone_) return false;
  // Not filled in advance: the memory of a small file's buffer is only taken
  // as reading reaches it, so a small file costs little. A file that fills
  // the buffer has it on huge pages, taken in few page faults.
  if (buffer_ == nullptr) {
    buffer_ = size_ >= kReadBlock ? AllocateLargeBlock(kBufferSize) : AllocateBlock(kBufferSize);
    data_ = buffer_.get();
  }
  // The unread rest (at most one partial line) moves to the front.
  const std::size_t rest = end_ - pos_;
  if (pos_ > 0 && rest > 0) std::memmove(data_, data_ + pos_, rest);
  pos_ = 0;
  end_ = rest;
  for (;;) {
    const ssize_t got = ::read(fd_, data_ + end_, kBufferSize - kLineReadSlack - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      bytesFetched_ += static_cast<std::size_t>(got);
      std::memset(data_ + end_, 0, kLineReadSlack);  // what may be read past the last line has a value
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ioResult_ = kIoReadError;
    fileDone_ = true;
    return false;
  }
}

bool TextFileReader::SkipPending() {
  while (skipLine_) {
    if (pos_ == end_ && !Refill()) return false;
    const char* data = data_;
    std::size_t at = pos_;
    while (at < end_ && data[at] != '\n' && data[at] != '\r' && data[at] != kCtrlZ) ++at;
    pos_ = at;
    if (at == end_) continue;
    skipLine_ = false;
    if (data[at] == kCtrlZ) break;
    skipLf_ = data[at] == '\r';
    ++pos_;
  }
  if (skipLf_) {
    if (pos_ == end_ && !Refill()) return false;
    skipLf_ = false;
    if (data_[pos_] == '\n') ++pos_;
  }
  return true;
}

bool TextFileReader::HasCharSlow() {
  if (textDone_ || !SkipPending()) return false;
  if (pos_ == end_ && !Refill()) return false;
  if (data_[pos_] == kCtrlZ) {
    textDone_ = true;
    return false;
  }
  return true;
}

bool TextFileReader::NextLineSlow(std::string_view& line) {
  line = {};
  if (!HasChar()) return false;
  std::size_t scanned = pos_;  // everything from pos_ to here holds no line end
  for (;;) {
    char* data = data_;
    const std::size_t limit = std::min(end_, pos_ + kMaxTextLine);
    std::size_t stop = findLineEnd_(data, scanned, limit);
    while (stop < limit && data[stop] == '\0') {  // a 0 byte reads as a blank
      data[stop] = ' ';
      stop = findLineEnd_(data, stop + 1, limit);
    }
    if (stop < limit) {
      line = std::string_view(data + pos_, stop - pos_);
      pos_ = stop;
      const char c = data[stop];
      if (c != kCtrlZ) ++pos_;
      if (c == '\r') {
        // The LF of a CR LF pair goes with it now, unless the buffer ends
        // between the two.
        if (pos_ < end_) {
          if (data[pos_] == '\n') ++pos_;
        } else {
          skipLf_ = true;
        }
      }
      return true;
    }
    if (limit - pos_ >= kMaxTextLine) {  // an overlong line: its start, the rest dropped
      line = std::string_view(data + pos_, kMaxTextLine);
      pos_ += kMaxTextLine;
      skipLine_ = true;
      return true;
    }
    scanned = limit - pos_;
    if (!Refill()) {  // the file ends without a line end
      line = std::string_view(data_ + pos_, end_ - pos_);
      pos_ = end_;
      return true;
    }
    scanned += pos_;
  }
}

bool TextFileReader::ReadLine(std::string& line) {
  std::string_view view;
  const bool got = NextLine(view);
  line.assign(view);
  return got;
}

TextFileWriter::~TextFileWriter() { Close(); }

bool TextFileWriter::Create(const std::string& name) { return OpenWithMode(name, "wb"); }

bool TextFileWriter::Append(const std::string& name) { return OpenWithMode(name, "ab"); }

bool TextFileWriter::OpenWithMode(const std::string& typedName, const char* mode) {
  Close();
  const std::string name = ExpandHome(typedName);
  struct stat info {};
  if (::stat(name.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    Fail(kIoAccessDenied);
    return false;
  }
  file_ = std::fopen(name.c_str(), mode);
  if (file_ == nullptr) {
    Fail(IoResultFromOpenError(errno));
    return false;
  }
  return true;
}

void TextFileWriter::Write(std::string_view text) {
  if (file_ == nullptr) {
    Fail(kIoFileNotOpen);
    return;
  }
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), file_) != text.size()) Fail(kIoWriteError);
}

void TextFileWriter::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextFileWriter::Close() {
  if (file_ == nullptr) return;
  if (std::fclose(file_) != 0) Fail(kIoWriteError);
  file_ = nullptr;
}

void TextFileWriter::Fail(int result) {
  if (ioResult_ == kIoOk) ioResult_ = result;
}

int TextFileWriter::TakeIoResult() {
  const int result = ioResult_;
  ioResult_ = kIoOk;
  return result;
}

}  // namespace zenthor::platform
