// How far a long piece of work has come, shown on one line of the terminal
// that is rewritten in place and wiped when the work is done.
//
// Only when standard output is a terminal, and only once the work has taken
// longer than about half a second (ZENTHOR_PROGRESS_AFTER, in seconds, sets
// another wait; the tests use 0): short work and output to a pipe or file
// look exactly as without it. The line is drawn only where the console's
// cursor stands at the start of a line, and it is wiped before the work
// writes anything else, so the console's own text is never changed.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace zenthor::platform {

class ProgressLine {
 public:
  // what names the work ("Reading games.pgn", "Searching"); the line shows
  // it with the share done.
  explicit ProgressLine(std::string what);
  ~ProgressLine() { Wipe(); }
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // done out of total units (bytes, games) are done. Cheap enough for every
  // game: the clock is looked at only now and then.
  void Show(std::uint64_t done, std::uint64_t total) {
    if (active_ && (++calls_ & kCallsBetweenLooks) == 0) ShowNow(done, total);
  }

  // Wipes the line, if it is shown, before other output (it comes back at a
  // later Show).
  void Wipe();

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr std::uint32_t kCallsBetweenLooks = 63;  // a power of two less one

  void ShowNow(std::uint64_t done, std::uint64_t total);

  std::string what_;
  bool active_ = false;        // standard output is a terminal
  std::uint32_t calls_ = 0;
  Clock::time_point start_;
  Clock::time_point lastDrawn_{};  // long ago until the line is first drawn
  Clock::duration wait_;
  std::size_t shownWidth_ = 0;  // characters on the terminal now, 0 when wiped
};

}  // namespace zenthor::platform
