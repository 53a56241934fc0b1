// What the program takes from its environment: named settings and the home
// folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenthor::platform {

// The value of the environment variable name; nothing when it is unset or
// empty.
std::optional<std::string> EnvironmentSetting(const char* name);

// path with a leading "~" (alone or followed by "/") standing for $HOME; any
// other path, or any path when HOME is unset or empty, unchanged.
std::string ExpandHomeFolder(std::string_view path);

}  // namespace zenthor::platform
