#include "display/show_game.h"

#include <algorithm>
#include <string>

#include "platform/console.h"

namespace zenthor {

// For now the game's number and its text, one stored line per console line.
void ShowGame(RunState& run, CycleStorage&, std::int32_t n) {
  std::string text = run.games.Game(n).text;
  std::replace(text.begin(), text.end(), '\r', '\n');
  platform::ConsoleWriteLine(std::to_string(n));
  platform::ConsoleWriteLine(text);
}

}  // namespace zenthor
