#include "platform/text_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/io_result.h"

namespace zenthor::platform {

namespace {

constexpr std::size_t kReadBlock = std::size_t{1} << 20;
constexpr char kCtrlZ = 26;

// Characters that need a second look while scanning a line.
bool IsSpecial(char c) { return c == '\n' || c == '\r' || c == kCtrlZ || c == '\0'; }

}  // namespace

TextFileReader::~TextFileReader() { Close(); }

bool TextFileReader::Open(const std::string& name) {
  Close();
  ioResult_ = kIoOk;
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    ioResult_ = IoResultFromOpenError(errno);
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    ioResult_ = kIoAccessDenied;
    return false;
  }
  fd_ = fd;
  fileDone_ = false;
  textDone_ = false;
  pos_ = end_ = 0;
  return true;
}

void TextFileReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  buffer_.clear();
  buffer_.shrink_to_fit();
  pos_ = end_ = 0;
}

bool TextFileReader::Fill() {
  pos_ = end_ = 0;
  if (fd_ < 0 || fileDone_) return false;
  if (buffer_.empty()) buffer_.resize(kReadBlock);
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ioResult_ = kIoReadError;
    fileDone_ = true;
    return false;
  }
}

bool TextFileReader::HasChar() {
  if (textDone_) return false;
  if (pos_ == end_ && !Fill()) return false;
  if (buffer_[pos_] == kCtrlZ) {
    textDone_ = true;
    return false;
  }
  return true;
}

bool TextFileReader::AtEnd() { return !HasChar(); }

bool TextFileReader::ReadLine(std::string& line) {
  line.clear();
  if (!HasChar()) return false;
  while (HasChar()) {
    const char* data = buffer_.data();
    std::size_t scan = pos_;
    while (scan < end_ && !IsSpecial(data[scan])) ++scan;
    const std::size_t room = kMaxTextLine - line.size();
    line.append(data + pos_, std::min(scan - pos_, room));
    pos_ = scan;
    if (scan == end_) continue;  // the line goes on in the next block
    const char c = data[scan];
    if (c == kCtrlZ) break;      // HasChar marks the text as ended
    ++pos_;
    if (c == '\0') {
      if (line.size() < kMaxTextLine) line.push_back(' ');
      continue;
    }
    if (c == '\r' && HasChar() && buffer_[pos_] == '\n') ++pos_;
    break;
  }
  return true;
}

TextFileWriter::~TextFileWriter() { Close(); }

bool TextFileWriter::Create(const std::string& name) { return OpenWithMode(name, "wb"); }

bool TextFileWriter::Append(const std::string& name) { return OpenWithMode(name, "ab"); }

bool TextFileWriter::OpenWithMode(const std::string& name, const char* mode) {
  Close();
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
