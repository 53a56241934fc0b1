#include "search/next_display.h"

#include <algorithm>

#include "interpreter/tokenizer.h"
#include "base/MiscUnit.h"

namespace zenthor {

namespace {

constexpr int kFirstMarker = 128;
constexpr int kLastDisplayedHalfMove = 128;
constexpr std::size_t kWindowBefore = 20;
constexpr std::size_t kWindowLength = 41;

bool IsMarker(char c) { return static_cast<unsigned char>(c) >= kFirstMarker; }

}  // namespace

std::string MarkLineText(std::string_view lineText) {
  std::string marked(lineText);
  int k = 0;
  for (std::size_t i = 1; i < marked.size(); ++i) {
    if (marked[i] != ' ') continue;
    ++k;
    marked[i] = static_cast<char>((kFirstMarker + k) % 256);
    if (marked[i] == '\0') {
      marked.resize(i);
      break;
    }
  }
  return marked;
}

std::string NextDisplay(std::string_view markedText, int b) {
  if (b < 2 || b > kLastDisplayedHalfMove) return {};
  const char marker = static_cast<char>(kFirstMarker - 1 + b);
  const std::size_t at = markedText.find(marker);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at > kWindowBefore ? at - kWindowBefore : 0;
  std::string window(markedText.substr(from, kWindowLength));

  // The marker and the move after it become a blank and the move's label.
  const std::size_t markerAt = at - from;
  std::size_t tokenEnd = markerAt + 1;
  while (tokenEnd < window.size() && !IsMarker(window[tokenEnd])) ++tokenEnd;
  const std::string token = window.substr(markerAt + 1, tokenEnd - markerAt - 1);
  window.replace(markerAt, tokenEnd - markerAt, " " + FormatMoveLabel(b, token));

  for (char& c : window) {
    if (IsMarker(c)) c = ' ';
  }
  // The window's first and last moves may be cut: the first is dropped, and
  // the last too when the labelled move lies before it.
  if (const std::size_t blank = window.find(' '); blank != std::string::npos) window.erase(0, blank + 1);
  const std::size_t dot = window.find('.');
  const std::size_t lastBlank = window.rfind(' ');
  if (dot != std::string::npos && lastBlank != std::string::npos && dot < lastBlank) window.erase(lastBlank);
  CollapseBlanks(window);
  return window;
}

}  // namespace zenthor
