/*
 * File-name helpers for the console dialogue, each cutting its name through FileNameOf before
 * handing it to the platform layer. AddDefaultExtension probes candidate names with the platform
 * readability check, CanCreateFile checks for an existing file and otherwise creates and erases a
 * trial file, and PromptOpenFile ties ShowDefault, ReadReply and AddDefaultExtension together
 * before opening the reader. Misuse, such as a badly sized extension list, or a failed trial
 * write, ends the run.
 */
#include "base/file_routines.h"

#include <cstdlib>

#include "platform/console.h"
#include "platform/files.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/error_reporting.h"

namespace zenthor {

std::string FileNameOf(std::string_view name) { return std::string(name.substr(0, kFileNameMax)); }

std::string AddDefaultExtension(std::string_view name, std::string_view extensions) {
  // The length is checked before anything else, even when name already has an extension.
  if (extensions.size() % 3 != 0) TerminatingError("Logic MiscUnit 397");
  const std::string plain = FileNameOf(name);
  // Any dot counts, also one in a directory part such as "./game", and then no extension is tried.
  if (plain.find('.') != std::string::npos || extensions.empty()) return plain;
  for (std::size_t i = 0; i < extensions.size(); i += 3) {
    // Groups are tried in order: "game" with "pgntxt" tries "game.pgn", then "game.txt".
    const std::string candidate = FileNameOf(plain + "." + std::string(extensions.substr(i, 3)));
    if (platform::IsReadableFile(candidate)) return candidate;
  }
  return plain;
}

bool FileExists(std::string_view name) { return platform::FileMatches(FileNameOf(name)); }

bool CanCreateFile(std::string_view name, bool& existed) {
  existed = false;
  const std::string file = FileNameOf(name);
  if (FileExists(file)) {
    existed = true;
    return true;
  }
  // Something else under the name (a folder, a device, a named pipe, a link
  // that leads nowhere) is neither opened nor erased by the trial below.
  if (platform::NameTaken(file)) return false;
  platform::TextFileWriter writer;
  if (!writer.Create(file)) return false;
  writer.Close();
  // A failed create or close ends the run inside CheckIoResult; otherwise the result is whether
  // erasing worked.
  CheckIoResult(writer, 204);
  return platform::EraseFile(file);
}

void DeleteFile(std::string_view name) { platform::EraseFile(FileNameOf(name)); }

std::optional<std::string> ReadFileText(std::string_view name, std::size_t limit) {
  return platform::ReadFileBytes(FileNameOf(name), limit);
}

void ShowDefault(std::string_view prompt, std::string_view value) {
  // The difference may be negative, hence labs. For " Enter filename of games > ", 27 characters
  // long, 17 blanks put the end of "default > " under the end of the prompt.
  const long indent = static_cast<long>(prompt.size()) - 10;
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(std::string(static_cast<std::size_t>(std::labs(indent)), ' ') + "default > " +
                             std::string(value));
}

bool PromptOpenFile(std::string& name, platform::TextFileReader& file, std::string_view extensions,
                    std::string_view what, std::string_view hint) {
  const std::string prompt = " Enter filename of " + std::string(what) + " > ";
  ShowDefault(prompt, name);
  platform::ConsoleWrite(prompt);
  const std::string reply = ReadReply(kFileNameMax);
  // "exit" anywhere and in any case cancels, so "Exit" does, and so does a name such as
  // "myexitfile".
  if (PosNoCase("exit", reply) != 0) return false;
  // An empty reply keeps the default name.
  if (!reply.empty()) name = reply;
  name = AddDefaultExtension(name, extensions);
  if (!file.Open(name)) {
    platform::ConsoleWriteLine();
    platform::ConsoleWriteLine(" Could not open " + name + ". " + std::string(hint));
    return false;
  }
  return true;
}

}  // namespace zenthor
