#include "platform/line_editor.h"

#include <histedit.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <locale.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "platform/files.h"

namespace zenthor::platform {

namespace {

bool IsSet(const char* value) { return value != nullptr && *value != '\0'; }

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// What stands at the history file's place: nothing, a regular file of a
// sane size (its text), or something else, which is neither read nor replaced.
struct HistoryFile {
  bool usable = false;
  std::string text;
};

HistoryFile ReadHistoryFile(const std::string& path) {
  // Opened without waiting: opening a pipe for reading would wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return {errno == ENOENT, {}};
  HistoryFile file;
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
      static_cast<std::uintmax_t>(info.st_size) <= kMaxHistoryFileSize) {
    std::string text(static_cast<std::size_t>(info.st_size), '\0');
    std::size_t got = 0;
    while (got < text.size()) {
      const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    text.resize(got);
    file = {true, std::move(text)};
  }
  ::close(fd);
  return file;
}

// Written beside the file and renamed over it, readable by the user alone
// (the replies hold file names).
void WriteHistoryFile(const std::string& path, const std::vector<std::string>& entries) {
  std::error_code error;
  const std::filesystem::path place(path);
  if (place.has_parent_path()) std::filesystem::create_directories(place.parent_path(), error);
  const std::string temporary = path + ".new" + std::to_string(::getpid());
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return;
  const std::string text = FormatHistory(entries);
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    written += static_cast<std::size_t>(n);
  }
  const bool complete = ::close(fd) == 0 && written == text.size();
  if (!complete || ::rename(temporary.c_str(), path.c_str()) != 0) ::unlink(temporary.c_str());
}

std::string HistoryFilePath() {
  const std::string home = HomeFolder();
  return HistoryFilePathFrom(std::getenv("XDG_STATE_HOME"), home.c_str());
}

// The terminal's editor, made at the first edited read and kept for the run.
// Typed characters are read in the user's character set (UTF-8 names), which
// applies to the editor's calls only; the program's own text handling stays
// in the "C" locale.
class LineEditor {
 public:
  LineEditor() : locale_(::newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr))) {
    const UserLocale scope(locale_);
    history_ = ::history_init();
    HistEvent event{};
    ::history(history_, &event, H_SETSIZE, static_cast<int>(kMaxHistoryEntries));
    ::history(history_, &event, H_SETUNIQUE, 1);
    editor_ = ::el_init("zenthor", stdin, stdout, stderr);
    ::el_set(editor_, EL_CLIENTDATA, this);
    ::el_set(editor_, EL_PROMPT, &LineEditor::Prompt);
    ::el_set(editor_, EL_EDITOR, "emacs");
    // Ctrl-C and the like restore the terminal before they act.
    ::el_set(editor_, EL_SIGNAL, 1);
    ::el_set(editor_, EL_HIST, ::history, history_);
    file_ = HistoryFilePath();
    if (!file_.empty()) {
      const HistoryFile kept = ReadHistoryFile(file_);
      fileUsable_ = kept.usable;
      for (const std::string& entry : ParseHistory(kept.text)) Remember(entry);
    }
  }

  std::optional<std::string> ReadLine(std::string_view prompt, std::size_t maxLength) {
    const UserLocale scope(locale_);
    prompt_.assign(prompt);
    int count = 0;
    const char* typed = ::el_gets(editor_, &count);
    if (typed == nullptr || count <= 0) return std::nullopt;
    std::string line(typed, static_cast<std::size_t>(count));
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!IsBlank(line)) {
      Remember(line);
      if (fileUsable_) WriteHistoryFile(file_, entries_);
    }
    if (line.size() > maxLength) line.resize(maxLength);
    return line;
  }

 private:
  // Switches the calling thread to the user's character set while it lives.
  class UserLocale {
   public:
    explicit UserLocale(locale_t locale) : previous_(locale != nullptr ? ::uselocale(locale) : nullptr) {}
    ~UserLocale() {
      if (previous_ != nullptr) ::uselocale(previous_);
    }
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

   private:
    locale_t previous_;
  };

  static char* Prompt(EditLine* editor) {
    void* data = nullptr;
    ::el_get(editor, EL_CLIENTDATA, &data);
    return static_cast<LineEditor*>(data)->prompt_.data();
  }

  void Remember(const std::string& entry) {
    if (!entries_.empty() && entries_.back() == entry) return;
    entries_.push_back(entry);
    if (entries_.size() > kMaxHistoryEntries) entries_.erase(entries_.begin());
    HistEvent event{};
    ::history(history_, &event, H_ENTER, entry.c_str());
  }

  locale_t locale_;
  History* history_ = nullptr;
  EditLine* editor_ = nullptr;
  std::string prompt_;
  std::string file_;
  bool fileUsable_ = false;
  std::vector<std::string> entries_;
};

}  // namespace

std::optional<std::string> ReadEditedLine(std::string_view prompt, std::size_t maxLength) {
  // Lives until the process ends; the terminal is left as the editor found it
  // after every read.
  static LineEditor* editor = new LineEditor();
  return editor->ReadLine(prompt, maxLength);
}

std::string HistoryFilePathFrom(const char* stateHome, const char* home) {
  if (IsSet(stateHome) && stateHome[0] == '/') return std::string(stateHome) + "/zenthor/history";
  if (IsSet(home)) return std::string(home) + "/.local/state/zenthor/history";
  return {};
}

std::vector<std::string> ParseHistory(std::string_view text) {
  std::vector<std::string> entries;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!IsBlank(line)) entries.emplace_back(line);
  }
  if (entries.size() > kMaxHistoryEntries) {
    entries.erase(entries.begin(), entries.end() - static_cast<std::ptrdiff_t>(kMaxHistoryEntries));
  }
  return entries;
}

std::string FormatHistory(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += entry + "\r\n";
  return text;
}

}  // namespace zenthor::platform
