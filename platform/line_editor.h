// Line editing at a terminal: the cursor keys, Ctrl-A and Ctrl-E, and a
// history of the replies typed (Up and Down), kept across runs in
// $XDG_STATE_HOME/zenthor/history (default ~/.local/state/zenthor/history).
//
// Only the program links this (its own static library, with libedit); it
// hands ReadEditedLine to the console, which uses it only when standard input
// and output are both a terminal. Everything else, the board viewer's own
// reading included, reads one line at a time as before.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenthor::platform {

inline constexpr std::size_t kMaxHistoryEntries = 500;
// A history file larger than this is not read (nor replaced).
inline constexpr std::size_t kMaxHistoryFileSize = 1024 * 1024;

// Reads one line at the terminal with editing. prompt is the text that
// already stands on the cursor's line (the program's prompt); the editor
// shows it again as its own, so that redrawing the line keeps it. Returns the
// line without its line end, cut to maxLength characters; nothing at the end
// of input (Ctrl-D on an empty line). A reply that is not blank joins the
// history, which is saved at once.
std::optional<std::string> ReadEditedLine(std::string_view prompt, std::size_t maxLength);

// The history file's place: $XDG_STATE_HOME/zenthor/history when that is an
// absolute path, else $HOME/.local/state/zenthor/history; empty when neither
// is known (the history then lasts for the run).
std::string HistoryFilePathFrom(const char* stateHome, const char* home);

// The history file's text, one reply a line (CR LF or LF line ends; blank
// lines skipped), and the text written for a list of replies (CR LF line
// ends). Only the last kMaxHistoryEntries replies are kept.
std::vector<std::string> ParseHistory(std::string_view text);
std::string FormatHistory(const std::vector<std::string>& entries);

}  // namespace zenthor::platform
