#include "platform/files.h"

#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/text_file.h"

namespace zenthor::platform {

namespace {

bool IsRegularFile(const char* name) {
  struct stat info {};
  return ::stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

// The name as a glob pattern in which only "*" and "?" are wildcards.
std::string WildcardPattern(const std::string& name) {
  std::string pattern;
  for (const char c : name) {
    if (c == '[' || c == ']' || c == '\\') pattern.push_back('\\');
    pattern.push_back(c);
  }
  return pattern;
}

}  // namespace

std::string HomeFolder() {
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
  if (const passwd* account = ::getpwuid(::getuid()); account != nullptr && account->pw_dir != nullptr) {
    return account->pw_dir;
  }
  return {};
}

std::string ExpandHome(const std::string& name) {
  if (!name.starts_with("~/")) return name;
  std::string home = HomeFolder();
  if (home.empty()) return name;
  if (!home.ends_with('/')) home += '/';
  return home + name.substr(2);
}

bool FileMatches(const std::string& typedName) {
  const std::string name = ExpandHome(typedName);
  if (name.empty()) return false;
  if (name.find_first_of("*?") == std::string::npos) return IsRegularFile(name.c_str());
  glob_t found{};
  const int status = ::glob(WildcardPattern(name).c_str(), GLOB_NOSORT, nullptr, &found);
  bool any = false;
  for (std::size_t i = 0; status == 0 && i < found.gl_pathc && !any; ++i) any = IsRegularFile(found.gl_pathv[i]);
  ::globfree(&found);
  return any;
}

bool NameTaken(const std::string& name) {
  struct stat info {};
  return !name.empty() && ::lstat(ExpandHome(name).c_str(), &info) == 0;
}

bool IsPipeOrSocket(const std::string& name) {
  struct stat info {};
  return ::stat(ExpandHome(name).c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

bool CanOpenForReading(const std::string& name) {
  TextFileReader reader;
  return reader.Open(name);
}

bool EraseFile(const std::string& name) { return ::unlink(ExpandHome(name).c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
  return std::rename(ExpandHome(from).c_str(), ExpandHome(to).c_str()) == 0;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  const std::string source = ExpandHome(from);
  const std::string target = ExpandHome(to);
  struct stat info {};
  if (::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::chmod(source.c_str(), info.st_mode & 07777);
  return std::rename(source.c_str(), target.c_str()) == 0;
}

}  // namespace zenthor::platform
