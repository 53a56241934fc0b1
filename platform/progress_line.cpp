/*
 * Draws how much of the work is done as a percentage on a terminal line, rewriting it in place
 * with carriage returns. Show counts its calls and passes only every 64th to ShowNow. ShowNow then
 * also waits out the initial delay and the redraw gap. Wipe blanks the widest text drawn and sets
 * the width back to 0, so the next draw again needs the console at a line start.
 */
#include "platform/progress_line.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "platform/console.h"

namespace zenthor::platform {

namespace {

// The line is drawn again at most this often.
constexpr auto kRedrawEvery = std::chrono::milliseconds(200);
constexpr double kDefaultWaitSeconds = 0.5;

std::chrono::steady_clock::duration WaitBeforeShowing() {
  double seconds = kDefaultWaitSeconds;
  if (const char* text = std::getenv("ZENTHOR_PROGRESS_AFTER"); text != nullptr && *text != '\0') {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    // strtod must use up the whole text, and the value must lie in [0, 3600); "2" gives 2 s, while
    // "2s" or "-1" keeps 0.5.
    if (*end == '\0' && value >= 0 && value < 3600) seconds = value;
  }
  return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace

ProgressLine::ProgressLine(std::string what)
    : what_(std::move(what)), active_(::isatty(STDOUT_FILENO) == 1), start_(Clock::now()), wait_(WaitBeforeShowing()) {}

void ProgressLine::ShowNow(std::uint64_t done, std::uint64_t total) {
  const Clock::time_point now = Clock::now();
  // lastDrawn_ starts at the clock's epoch, so only the start delay can hold back the first draw.
  if (now - start_ < wait_ || now - lastDrawn_ < kRedrawEvery) return;
  // Only a first draw needs the line start; once drawn, the cursor is already on this line.
  if (shownWidth_ == 0 && !ConsoleAtLineStart()) return;
  lastDrawn_ = now;
  // done 150 of 200 gives 75; a total of 0 gives 0, and done above total is shown as 100.
  const unsigned percent = total == 0 ? 0 : static_cast<unsigned>(done * 100 / total);
  const std::string text = " " + what_ + ": " + std::to_string(percent > 100 ? 100 : percent) + "%";
  // The console's text before the line is already sent; the line goes out
  // at once, without joining the console's own text.
  ConsoleFlush();
  std::string line = "\r" + text;
  // Padding covers what is left of a longer earlier text: a width of 17 and a new text of 16 adds
  // one space.
  if (text.size() < shownWidth_) line.append(shownWidth_ - text.size(), ' ');
  std::fwrite(line.data(), 1, line.size(), stdout);
  ConsoleFlush();
  if (text.size() > shownWidth_) shownWidth_ = text.size();
}

void ProgressLine::Wipe() {
  if (shownWidth_ == 0) return;
  // The closing carriage return leaves the cursor at column 0 for the output that follows.
  const std::string blank = "\r" + std::string(shownWidth_, ' ') + "\r";
  std::fwrite(blank.data(), 1, blank.size(), stdout);
  ConsoleFlush();
  shownWidth_ = 0;
}

}  // namespace zenthor::platform
