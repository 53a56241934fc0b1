// What the program takes from its environment: named settings.
#pragma once

#include <optional>
#include <string>

namespace zenthor::platform {

// The value of the environment variable name; nothing when it is unset or
// empty.
std::optional<std::string> EnvironmentSetting(const char* name);

}  // namespace zenthor::platform
