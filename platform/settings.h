// The user's settings file: a small INI file of [section] headers and
// key=value lines, shared by the program and the board viewer.
//
// The file is $ZENTHOR_INI when that is set, else win.ini in the folder
// zenthor of $XDG_CONFIG_HOME (~/.config when that is unset). Reading a
// missing file or key gives the caller's default; writing a key keeps every
// other line of the file as it was (other sections and keys, comments, blank
// lines), writes every line with CR LF, and creates the file and its folder
// when needed. Only a regular file of at most kMaxSettingsFileSize bytes is
// read or written: anything else in its place (a folder, a device, a pipe, a
// huge file) reads as missing and is never written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zenthor::platform {

inline constexpr std::size_t kMaxSettingsFileSize = 64 * 1024;

// Where the settings file is, from the environment.
std::string SettingsFilePath();

// The same from given values of ZENTHOR_INI, XDG_CONFIG_HOME and HOME (null
// or empty meaning unset); empty when none gives a place.
std::string SettingsFilePathFrom(const char* iniVariable, const char* configHome, const char* home);

// The integer of a key, or the default when the file, the section or the key
// is missing or the value is not a whole number from -32768 to 32767.
int ReadSettingInt(const std::string& file, std::string_view section, std::string_view key, int defaultValue);

// Sets a key to a text; false when the file could not be written.
bool WriteSettingString(const std::string& file, std::string_view section, std::string_view key,
                        std::string_view value);

// The text forms behind the two operations above. Section and key names
// match without regard to ASCII letter case; the first match counts.
std::optional<std::string> FindIniValue(std::string_view text, std::string_view section, std::string_view key);
std::string SetIniValue(std::string_view text, std::string_view section, std::string_view key,
                        std::string_view value);
int ParseSettingInt(const std::optional<std::string>& value, int defaultValue);

}  // namespace zenthor::platform
