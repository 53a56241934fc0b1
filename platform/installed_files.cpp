/*
 * Locates the documentation folder relative to the running program, and picks between a local file
 * and its installed copy. InstalledDocFolder resolves the program's own path; LocalOrInstalledFile
 * prefers a readable name in the current folder, then the copy under that folder, and otherwise
 * returns the name unchanged.
 */
#include "platform/installed_files.h"

#include <filesystem>
#include <system_error>

#include "platform/files.h"

#ifndef ZENTHOR_DOC_FROM_BIN
#define ZENTHOR_DOC_FROM_BIN "../share/doc/zenthor"
#endif

namespace zenthor::platform {

std::string InstalledDocFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  // An absolute documentation folder stays as it is when appended.
  const std::filesystem::path folder = (program.parent_path() / ZENTHOR_DOC_FROM_BIN).lexically_normal();
  // A program at /usr/bin/zenthor yields /usr/share/doc/zenthor once normalized; a folder that is
  // not there gives empty.
  if (!std::filesystem::is_directory(folder, error)) return {};
  return folder.string();
}

std::string LocalOrInstalledFile(const std::string& name, std::string_view subfolder, const std::string& docFolder) {
  if (CanOpenForReading(name) || docFolder.empty()) return name;
  std::filesystem::path installed(docFolder);
  if (!subfolder.empty()) installed /= subfolder;
  installed /= name;
  return CanOpenForReading(installed.string()) ? installed.string() : name;
}

std::string LocalOrInstalledFile(const std::string& name, std::string_view subfolder) {
  return LocalOrInstalledFile(name, subfolder, InstalledDocFolder());
}

}  // namespace zenthor::platform
