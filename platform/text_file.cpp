#include "platform/text_file.h"

#include <algorithm>
#include <cstring>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/io_result.h"
#include "platform/line_ends.h"
#include "platform/pending_writes.h"

namespace zenthor::platform {

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 20;
// A block after the longest unread rest, and the bytes after the text that a
// line's reader may look at.
constexpr std::size_t kBufferSize = kReadBlock + kMaxTextLine + kLineReadSlack;
constexpr char kCtrlZ = 26;
// Text a writer keeps before it hands it to the file.
constexpr std::size_t kWriteBlock = std::size_t{1} << 16;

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

bool TextFileWriter::Create(const std::string& name) { return OpenFile(name, false); }

bool TextFileWriter::Append(const std::string& name) { return OpenFile(name, true); }

bool TextFileWriter::OpenFile(const std::string& typedName, bool append) {
  Close();
  const std::string path = ExpandHome(typedName);
  struct stat info {};
  const bool found = ::stat(path.c_str(), &info) == 0;
  if (found && (S_ISDIR(info.st_mode) || S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode))) {
    // A folder cannot be written as a file; a pipe or socket would make the
    // run wait for a reader or write to another program.
    Fail(kIoAccessDenied);
    return false;
  }
  if (found && !S_ISREG(info.st_mode)) return OpenDirect(path, append ? O_APPEND : O_TRUNC);
  if (append) return OpenAppend(path);
  return OpenReplacement(path, found ? &info : nullptr);
}

bool TextFileWriter::OpenDirect(const std::string& path, int flags) {
  fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | flags, 0666);
  if (fd_ < 0) {
    Fail(IoResultFromOpenError(errno));
    return false;
  }
  return true;
}

bool TextFileWriter::OpenReplacement(const std::string& path, const struct stat* existing) {
  if (existing != nullptr) {
    // The file must be writable as it is: replacing it must not get round a
    // file that refuses writing.
    const int probe = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (probe < 0) {
      Fail(IoResultFromOpenError(errno));
      return false;
    }
    ::close(probe);
  }
  // A link is followed: the file it leads to is replaced, the link stays.
  std::string target = path;
  if (existing != nullptr) {
    if (char* real = ::realpath(path.c_str(), nullptr); real != nullptr) {
      target = real;
      std::free(real);
    }
  }
  const std::size_t slash = target.rfind('/');
  const std::string folder = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
  const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
  std::string scratch = folder + "." + base.substr(0, 200) + ".XXXXXX";
  PendingWrite pending = 0;
  const int fd = CreateReplacement(scratch, pending);
  if (fd < 0) {
    // No file can be made beside it (a folder that refuses new files, for
    // one): the file is written in place, as far as it can be.
    return OpenDirect(path, O_TRUNC);
  }
  if (existing != nullptr) {
    if (::geteuid() == 0 && ::fchown(fd, existing->st_uid, existing->st_gid) != 0) {
      // The owner could not be kept; the file is still written.
    }
    ::fchmod(fd, existing->st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  fd_ = fd;
  target_ = target;
  scratch_ = scratch;
  pendingWrite_ = pending;
  return true;
}

bool TextFileWriter::OpenAppend(const std::string& path) {
  if (!OpenDirect(path, O_APPEND)) return false;
  struct stat info {};
  if (::fstat(fd_, &info) == 0 && S_ISREG(info.st_mode)) {
    appendStart_ = info.st_size;
    target_ = path;
    pendingWrite_ = BeginAppend(fd_, appendStart_);
  }
  return true;
}

void TextFileWriter::Write(std::string_view text) {
  if (fd_ < 0) {
    Fail(kIoFileNotOpen);
    return;
  }
  buffer_.append(text);
  if (buffer_.size() >= kWriteBlock) Flush();
}

void TextFileWriter::WriteLine(std::string_view text) {
  Write(text);
  Write("\r\n");
}

void TextFileWriter::Flush() {
  if (fd_ < 0 || buffer_.empty()) return;
  // After a failure nothing more is written: the file is going to be undone.
  std::size_t done = failed_ ? buffer_.size() : 0;
  while (done < buffer_.size()) {
    const ssize_t wrote = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
    } else if (wrote < 0 && errno == EINTR) {
      continue;
    } else {
      Fail(kIoWriteError);
      break;
    }
  }
  buffer_.clear();
}

void TextFileWriter::Close() {
  if (fd_ < 0) return;
  Flush();
  if (failed_) {
    Abandon();
    return;
  }
  if (!scratch_.empty()) {
    // The scratch file takes the name only when all of it is written.
    if (::close(fd_) != 0 || ::rename(scratch_.c_str(), target_.c_str()) != 0) {
      Fail(kIoWriteError);
      ::unlink(scratch_.c_str());
    }
    fd_ = -1;
    EndPendingWrite(pendingWrite_);  // the scratch name is gone either way
    Reset();
    return;
  }
  EndPendingWrite(pendingWrite_);
  if (::close(fd_) != 0) {
    Fail(kIoWriteError);
    if (appendStart_ >= 0 && ::truncate(target_.c_str(), appendStart_) != 0) {
      // Nothing more can be done; the failure is reported.
    }
  }
  fd_ = -1;
  Reset();
}

void TextFileWriter::Abandon() {
  if (fd_ < 0) return;
  buffer_.clear();
  if (!scratch_.empty() || appendStart_ >= 0) {
    UndoPendingWrite(pendingWrite_);
    if (!scratch_.empty()) ::unlink(scratch_.c_str());
    if (appendStart_ >= 0) {
      while (::ftruncate(fd_, appendStart_) != 0 && errno == EINTR) {
      }
    }
  }
  ::close(fd_);
  fd_ = -1;
  Reset();
}

void TextFileWriter::Reset() {
  failed_ = false;
  buffer_.clear();
  target_.clear();
  scratch_.clear();
  appendStart_ = -1;
  pendingWrite_ = 0;
}

void TextFileWriter::Fail(int result) {
  if (fd_ >= 0) failed_ = true;
  if (ioResult_ == kIoOk) ioResult_ = result;
}

int TextFileWriter::TakeIoResult() {
  const int result = ioResult_;
  ioResult_ = kIoOk;
  return result;
}

}  // namespace zenthor::platform
