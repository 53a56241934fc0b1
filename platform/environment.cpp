#include "platform/environment.h"

#include <cstdlib>

namespace zenthor::platform {

std::optional<std::string> EnvironmentSetting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string ExpandHomeFolder(std::string_view path) {
  if (path.empty() || path[0] != '~' || (path.size() > 1 && path[1] != '/')) return std::string(path);
  const std::optional<std::string> home = EnvironmentSetting("HOME");
  if (!home) return std::string(path);
  return *home + std::string(path.substr(1));
}

}  // namespace zenthor::platform
