/*
 * File-system helpers over POSIX calls. Most take a typed name and pass it through ExpandHome
 * before stat, open, glob or rename sees it. Scratch files are kept by absolute path in
 * scratchFiles, each with the PendingWrite that removes it when the run ends. RemoveAtRunEnd adds
 * an entry, and KeepScratchFile drops the entry and ends its pending write, so the file stays.
 */
#include "platform/files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <pwd.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "platform/io_result.h"
#include "platform/pending_writes.h"

namespace zenthor::platform {

namespace {

bool IsRegularFile(const char* name) {
  // stat follows symbolic links, so a link to a regular file counts as one.
  struct stat info {};
  return ::stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

// The name as a glob pattern in which only "*" and "?" are wildcards.
std::string WildcardPattern(const std::string& name) {
  std::string pattern;
  for (const char c : name) {
    // Brackets and backslashes are escaped so that glob takes them literally: "a[1].pgn" becomes
    // "a\[1\].pgn".
    if (c == '[' || c == ']' || c == '\\') pattern.push_back('\\');
    pattern.push_back(c);
  }
  return pattern;
}

// The scratch files that must not outlast the run, with their records among
// the writes undone when the run ends.
constexpr std::size_t kPathMax = 4096;
std::vector<std::pair<std::string, PendingWrite>> scratchFiles;

// name with the home folder expanded and, when relative, the current folder
// in front: the place stays right whatever the current folder is later.
std::string AbsolutePath(const std::string& typedName) {
  std::string name = ExpandHome(typedName);
  if (name.starts_with('/')) return name;
  char folder[kPathMax];
  // When the current folder cannot be read, the name stays relative.
  if (::getcwd(folder, sizeof folder) == nullptr) return name;
  return std::string(folder) + "/" + name;
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t n = ::write(fd, text.data(), text.size());
    // write may take only part of the text, so the loop goes on from where it stopped and retries
    // after a signal. A return of 0 counts as failure, so the loop cannot spin.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::string HomeFolder() {
  // HOME comes before the password database; an empty HOME is ignored.
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && account->pw_dir != nullptr) {
    return account->pw_dir;
  }
  return {};
}

std::string ExpandHome(const std::string& name) {
  // Only "~/" is expanded. "~" alone and "~user/" stay as typed, and so does the name when no home
  // folder is found.
  if (!name.starts_with("~/")) return name;
  std::string home = HomeFolder();
  if (home.empty()) return name;
  if (!home.ends_with('/')) home += '/';
  return home + name.substr(2);
}

bool FileMatches(const std::string& typedName) {
  const std::string name = ExpandHome(typedName);
  if (name.empty()) return false;
  // Without "*" or "?" the name is checked directly, so a name holding "[" is never taken as a
  // pattern.
  if (name.find_first_of("*?") == std::string::npos) return IsRegularFile(name.c_str());
  glob_t found{};
  const int status = ::glob(WildcardPattern(name).c_str(), GLOB_NOSORT, nullptr, &found);
  bool any = false;
  // Stops at the first match that is a regular file; a glob error or no match leaves any false.
  for (std::size_t i = 0; status == 0 && i < found.gl_pathc && !any; ++i) any = IsRegularFile(found.gl_pathv[i]);
  ::globfree(&found);
  return any;
}

bool NameTaken(const std::string& name) {
  struct stat info {};
  // lstat is used, so a dangling symbolic link still counts as taken.
  return !name.empty() && ::lstat(ExpandHome(name).c_str(), &info) == 0;
}

bool IsPipeOrSocket(const std::string& name) {
  struct stat info {};
  return ::stat(ExpandHome(name).c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

bool CanOpenForReading(const std::string& name) {
  const std::string file = ExpandHome(name);
  struct stat info {};
  // Unlike IsReadableFile, this accepts anything that is not a folder, such as a pipe or a device.
  return !file.empty() && ::stat(file.c_str(), &info) == 0 && !S_ISDIR(info.st_mode) &&
         ::access(file.c_str(), R_OK) == 0;
}

bool IsReadableFile(const std::string& name) {
  const std::string file = ExpandHome(name);
  return !file.empty() && IsRegularFile(file.c_str()) && ::access(file.c_str(), R_OK) == 0;
}

NameKind KindOfName(const std::string& name) {
  struct stat info {};
  if (name.empty() || ::stat(ExpandHome(name).c_str(), &info) != 0) return NameKind::kNothing;
  if (S_ISREG(info.st_mode)) return NameKind::kRegularFile;
  return S_ISDIR(info.st_mode) ? NameKind::kFolder : NameKind::kOther;
}

std::string FolderOfName(const std::string& name) {
  const std::size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {};
  // "/a" gives "/", "dir/x" gives "dir", and a bare name gives empty.
  return slash == 0 ? std::string("/") : name.substr(0, slash);
}

bool FolderOfNameExists(const std::string& name) {
  const std::string folder = FolderOfName(ExpandHome(name));
  // A name without a folder lies in the current one, which is taken to exist.
  if (folder.empty()) return true;
  struct stat info {};
  return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int OpenRegularForReading(const std::string& name, int& ioResult) {
  ioResult = kIoOk;
  // With O_NONBLOCK, opening a FIFO that has no writer does not wait. The fstat check below then
  // rejects anything but a regular file with kIoAccessDenied.
  const int fd = ::open(ExpandHome(name).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    ioResult = IoResultFromOpenError(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    ioResult = kIoAccessDenied;
    return -1;
  }
  // Reads from a regular file wait for the disk as usual.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  return fd;
}

std::optional<std::string> ReadFileBytes(const std::string& name, std::size_t limit) {
  int ioResult = kIoOk;
  const int fd = OpenRegularForReading(name, ioResult);
  if (fd < 0) return std::nullopt;
  // Read in blocks, so that a large limit costs nothing for a small file.
  std::string text;
  char block[8192];
  bool failed = false;
  // Reading stops at limit bytes or at end of file, so limit 10000 reads 8192 bytes and then 1808.
  // A read error discards everything read.
  while (text.size() < limit) {
    const ssize_t got = ::read(fd, block, std::min(sizeof block, limit - text.size()));
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      failed = got < 0;
      break;
    }
    text.append(block, static_cast<std::size_t>(got));
  }
  ::close(fd);
  if (failed) return std::nullopt;
  return text;
}

bool WriteNewFile(const std::string& typedName, std::string_view text) {
  const std::string name = ExpandHome(typedName);
  if (name.empty()) return false;
  struct stat info {};
  // An existing entry that is not a folder, a symbolic link included, is removed first, since
  // O_EXCL fails on any existing name.
  if (::lstat(name.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) ::unlink(name.c_str());
  const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = WriteAll(fd, text);
  // A failed write or close unlinks the partly written file.
  if (::close(fd) == 0 && written) return true;
  ::unlink(name.c_str());
  return false;
}

void RemoveAtRunEnd(const std::string& name) {
  const std::string path = AbsolutePath(name);
  for (const auto& [known, write] : scratchFiles) {
    // A path already recorded is not registered twice.
    if (known == path) return;
  }
  // A returned 0 is not stored.
  if (const PendingWrite write = RemoveWhenRunEnds(path); write != 0) scratchFiles.emplace_back(path, write);
}

void KeepScratchFile(const std::string& name) {
  const std::string path = AbsolutePath(name);
  std::erase_if(scratchFiles, [&](const auto& entry) {
    // Entries are matched by absolute path, so different relative spellings of the same file still
    // find the entry.
    if (entry.first != path) return false;
    EndPendingWrite(entry.second);
    return true;
  });
}

bool EraseFile(const std::string& name) { return ::unlink(ExpandHome(name).c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(ExpandHome(from).c_str(), ExpandHome(to).c_str()) == 0;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  const std::string source = ExpandHome(from);
  const std::string target = ExpandHome(to);
  struct stat info {};
  // The target's permission bits are given to the source before the rename, so the replacing file
  // keeps the old file's mode.
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::chmod(source.c_str(), info.st_mode & 07777);
  return std::rename(source.c_str(), target.c_str()) == 0;
}

}  // namespace zenthor::platform
