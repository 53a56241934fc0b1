#include "platform/settings.h"

#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/files.h"

namespace zenthor::platform {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

char FoldCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i])) return false;
  }
  return true;
}

// One line of the file as found, with its line end taken off.
struct IniLine {
  std::string_view text;  // without its "\n" or "\r\n"
  bool isSection = false;
  std::string_view name;  // section name, or key of a key line
  std::string_view value;
  bool isKey = false;
};

IniLine ClassifyLine(std::string_view text) {
  IniLine line;
  line.text = text;
  const std::string_view body = Trimmed(text);
  if (body.empty() || body.front() == ';' || body.front() == '#') return line;
  if (body.front() == '[') {
    const auto close = body.find(']');
    if (close != std::string_view::npos) {
      line.isSection = true;
      line.name = Trimmed(body.substr(1, close - 1));
    }
    return line;
  }
  const auto equals = body.find('=');
  if (equals == std::string_view::npos) return line;
  line.isKey = true;
  line.name = Trimmed(body.substr(0, equals));
  line.value = Trimmed(body.substr(equals + 1));
  return line;
}

std::vector<IniLine> SplitLines(std::string_view text) {
  std::vector<IniLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find('\n', start);
    const auto stop = end == std::string_view::npos ? text.size() : end;
    std::string_view line = text.substr(start, stop - start);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(ClassifyLine(line));
    start = stop + 1;
  }
  return lines;
}

// Index of the first line of the section's header, or -1.
int FindSection(const std::vector<IniLine>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].isSection && SameName(lines[i].name, section)) return static_cast<int>(i);
  }
  return -1;
}

// What lies at the settings file's place.
enum class FileState { kMissing, kUsable, kUnusable };

struct SettingsText {
  FileState state = FileState::kMissing;
  std::string text;  // of a usable file
};

// The settings file's text. Only a regular file of at most
// kMaxSettingsFileSize bytes is usable: a folder, a device, a pipe or a huge
// file is left alone, so that a wrong setting can neither stop nor hang the
// run. Opened without waiting, since opening a pipe for reading would wait for
// a writer.
SettingsText ReadSettingsText(const std::string& file) {
  SettingsText result;
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.state = errno == ENOENT ? FileState::kMissing : FileState::kUnusable;
    return result;
  }
  result.state = FileState::kUnusable;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uintmax_t>(info.st_size) <= kMaxSettingsFileSize) {
    std::string text(kMaxSettingsFileSize + 1, '\0');
    std::size_t got = 0;
    bool failed = false;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        failed = n < 0;
        break;
      }
      got += static_cast<std::size_t>(n);
    }
    if (!failed && got <= kMaxSettingsFileSize) {
      text.resize(got);
      result = {FileState::kUsable, std::move(text)};
    }
  }
  ::close(fd);
  return result;
}

}  // namespace

std::string SettingsFilePathFrom(const char* iniVariable, const char* configHome, const char* home) {
  if (IsSet(iniVariable)) return iniVariable;
  if (IsSet(configHome)) return std::string(configHome) + "/zenthor/win.ini";
  if (IsSet(home)) return std::string(home) + "/.config/zenthor/win.ini";
  return {};
}

std::string SettingsFilePath() {
  const std::string home = HomeFolder();
  return SettingsFilePathFrom(std::getenv("ZENTHOR_INI"), std::getenv("XDG_CONFIG_HOME"), home.c_str());
}

std::optional<std::string> FindIniValue(std::string_view text, std::string_view section, std::string_view key) {
  const std::vector<IniLine> lines = SplitLines(text);
  const int header = FindSection(lines, section);
  if (header < 0) return std::nullopt;
  for (std::size_t i = static_cast<std::size_t>(header) + 1; i < lines.size() && !lines[i].isSection; ++i) {
    if (lines[i].isKey && SameName(lines[i].name, key)) return std::string(lines[i].value);
  }
  return std::nullopt;
}

std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value) {
  const std::vector<IniLine> lines = SplitLines(text);
  const std::string keyLine = std::string(key) + "=" + std::string(value);
  std::vector<std::string> out;
  for (const IniLine& line : lines) out.emplace_back(line.text);
  const int header = FindSection(lines, section);
  if (header < 0) {
    if (!out.empty() && !Trimmed(out.back()).empty()) out.emplace_back();
    out.push_back("[" + std::string(section) + "]");
    out.push_back(keyLine);
  } else {
    // The key's line is replaced where it is; a new key goes after the
    // section's last key (or right under its header).
    std::size_t insertAt = static_cast<std::size_t>(header) + 1;
    bool replaced = false;
    for (std::size_t i = insertAt; i < lines.size() && !lines[i].isSection && !replaced; ++i) {
      if (lines[i].isKey && SameName(lines[i].name, key)) {
        out[i] = keyLine;
        replaced = true;
      } else if (lines[i].isKey) {
        insertAt = i + 1;
      }
    }
    if (!replaced) out.insert(out.begin() + static_cast<std::ptrdiff_t>(insertAt), keyLine);
  }
  // Written as every file the program writes: with CR LF line ends.
  std::string result;
  for (const std::string& line : out) result += line + "\r\n";
  return result;
}

int ParseSettingInt(const std::optional<std::string>& value, int defaultValue) {
  if (!value) return defaultValue;
  std::string_view text = *value;
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return defaultValue;
  if (number < -32768 || number > 32767) return defaultValue;
  return number;
}

int ReadSettingInt(const std::string& file, std::string_view section, std::string_view key, int defaultValue) {
  if (file.empty()) return defaultValue;
  const SettingsText settings = ReadSettingsText(file);
  if (settings.state != FileState::kUsable) return defaultValue;
  return ParseSettingInt(FindIniValue(settings.text, section, key), defaultValue);
}

bool WriteSettingString(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value) {
  if (file.empty()) return false;
  std::error_code error;
  // A settings file that is a link to another file is changed where it lies.
  std::filesystem::path path(file);
  if (std::filesystem::is_symlink(path, error)) {
    const std::filesystem::path target = std::filesystem::canonical(path, error);
    if (!error) path = target;
  }
  // Only a missing file is created and only a usable one changed: a folder,
  // a device or a pipe in its place is never replaced.
  const SettingsText old = ReadSettingsText(path.string());
  if (old.state == FileState::kUnusable) return false;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  const std::string text = SetIniValue(old.text, section, key, value);
  // Written beside the file and renamed over it, so a failed write never
  // leaves the user's file half written; the file keeps its permissions.
  const std::string temporary = path.string() + ".new" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << text;
    out.flush();
    if (!out) {
      std::filesystem::remove(temporary, error);
      return false;
    }
  }
  if (old.state == FileState::kUsable) {
    std::filesystem::permissions(temporary, std::filesystem::status(path, error).permissions(), error);
  }
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace zenthor::platform
