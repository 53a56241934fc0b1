/*
 * Reads one environment variable, treating an empty value the same as an unset one.
 */
#include "platform/environment.h"

#include <cstdlib>

namespace zenthor::platform {

std::optional<std::string> EnvironmentSetting(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace zenthor::platform
