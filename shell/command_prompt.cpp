/*
 * Turns one reply at the prompt into a game choice or a command. An all-digit line goes to
 * ChooseGame; an empty line is first turned into the next game number. Anything else has its
 * blanks collapsed and is routed by its first letter in Dispatch. Each choice moves run.list, so
 * the next empty line and the list start follow the last number typed. The return value tells the
 * main cycle whether to keep prompting, and chosen carries the game it is to show.
 */
#include "shell/command_prompt.h"

#include <algorithm>
#include <limits>
#include <string>

#include "collection/game_list.h"
#include "collection/save_games.h"
#include "exchange/cm4000_export.h"
#include "exchange/cm4000_import.h"
#include "exchange/waxman.h"
#include "output/diagrams.h"
#include "output/figurine.h"
#include "output/iccf_save.h"
#include "platform/console.h"
#include "search/find_games.h"
#include "search/position_search.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "shell/editor_commands.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

// One below the type's maximum, so that n + 1 in ChooseGame and the increment of NextGame stay
// representable.
constexpr std::int32_t kLargestGameNumber = std::numeric_limits<std::int32_t>::max() - 1;

// The value of an all-digit line; a value too large for the type counts as
// the largest number, which is above any game count.
std::int32_t GameNumberOf(const std::string& digits) {
  // Accumulates in 64 bits and checks the cap after each digit, so no length of line can overflow:
  // "99999999999" gives kLargestGameNumber.
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
    if (value > kLargestGameNumber) return kLargestGameNumber;
  }
  return static_cast<std::int32_t>(value);
}

// A game number typed (or stood for by an empty line).
bool ChooseGame(RunState& run, int count, const std::string& digits, std::int32_t& chosen) {
  const std::int32_t n = GameNumberOf(digits);
  // Set before the range checks, so even a refused number moves the defaults: after "7" an empty
  // line asks for game 8, and the list starts there.
  run.list.NextGame = n + 1;
  run.list.ListStart = n + 1;
  // Zero, as "0" or "000", returns false, which ends the main cycle.
  if (n < 1) return false;
  if (n > count) {
    ConsoleWriteLine();
    ConsoleWriteLine(" Game number is too high. It must be in the range 1-" + std::to_string(count));
    // A number that is too high still returns true with chosen left at 0, so the prompt simply
    // comes back.
    return true;
  }
  run.CurrentGame = n;
  chosen = n;
  return true;
}

// Commands that work on the game shown last refuse while none was shown.
bool GameShown(const RunState& run) {
  if (!run.shownGame) SelectGameFirst();
  return run.shownGame;
}

bool Dispatch(RunState& run, CycleStorage& cycle, int count, const std::string& line) {
  // Only the first letter selects, upper-cased, so "list" works as "l"; an empty line falls to the
  // help like any unknown letter.
  switch (line.empty() ? '\0' : UpperAsciiChar(line[0])) {
    case 'A': AboutCommand(); return true;
    // D, U, W and X refuse until a game was shown in this cycle; S hands shownGame on and decides
    // for itself.
    case 'D': if (GameShown(run)) DiagramExport(run.games, run.CurrentGame, *cycle.game, line, run.LoadedFontMap, run.FontMapFileName); return true;
    case 'E': return EditCommand(run, line);
    case 'F': FindGames(run.games, line, run.findNoteDue); return true;
    case 'I': InfoCommand(); return true;
    case 'L': ListGames(run.games, count, run.list); return true;
    case 'N': NotesCommand(); return true;
    case 'P': PositionSearch(run.games, *cycle.game, line, run.positionNoteDue, run.SaveFileName, run.limits); return true;
    // Q leaves restartMode at the RestartNone set at the cycle start, so the run ends; R ends the
    // cycle too but asks for a new collection.
    case 'Q': return false;
    case 'R': run.restartMode = RestartMode::RestartAsk; return false;
    case 'S': SaveSingleGame(run.games, run.CurrentGame, run.shownGame, run.SaveFileName); return true;
    case 'T': TranslateToFigurine(run.SaveFileName, run.LoadedFontMap, run.FontMapFileName); return true;
    case 'U': if (GameShown(run)) SaveGameIccf(run.games, run.CurrentGame, cycle.shownMoves->Moves(), run.SaveFileName); return true;
    case 'W': if (GameShown(run)) WaxmanExport(cycle.shownMoves->Moves(), run.WaxmanLocation); return true;
    case 'X': if (GameShown(run)) Cm4000Export(run.games, run.CurrentGame, cycle.shownMoves->Moves(), run.Cm4000FileName); return true;
    case 'Y': Cm4000Import(run.Cm4000FileName, run.SaveFileName); return true;
    default: ShowHelp(); return true;
  }
}

}  // namespace

bool CommandPrompt(RunState& run, CycleStorage& cycle, int count, std::int32_t& chosen) {
  chosen = 0;
  ConsoleWriteLine();
  ConsoleWrite(" Enter Option, \"h\" for help, or game number (1-" + std::to_string(count) + ") > ");
  std::string line = ReadReply(kShortStringMax);
  if (line.empty()) {
    // An empty line stands for the next game, and the defaults move on by one.
    // A number of more than four digits is written whole.
    line = ZeroPadded(run.list.NextGame, std::max(4, static_cast<int>(std::to_string(run.list.NextGame).size())));
    // The guard keeps the increment within the type's range.
    if (run.list.NextGame < kLargestGameNumber) ++run.list.NextGame;
    run.list.ListStart = run.list.NextGame;
  }
  if (IsAllDigits(line)) return ChooseGame(run, count, line, chosen);
  CollapseBlanks(line);
  return Dispatch(run, cycle, count, line);
}

void SelectGameFirst() {
  ConsoleWriteLine();
  ConsoleWriteLine(" Select a game first then choose this option again");
}

void ShowHelp() {
  static constexpr const char* kLines[] = {
      "",
      " Valid Options:",
      "",
      "   a - About",
      "   d - Diagram export       d* [options]",
      "   e - Edit Game File       e [fileName]",
      "   f - Find Games           f [string]   f* [str] <find & save>",
      "   i - Info (how to use)",
      "   l - List Games",
      "   n - Notes",
      "   p - Position Search      p* <iterative step-back>",
      "   r - Restart",
      "   s - Save Single Game",
      "   t - Translate to Figurine",
      "   u - Save game Using ICCF notation",
      "   w - Waxman's chess program export",
      "   x - Export game to CM4000",
      "   y - Import from CM4000",
      "   q - Quit",
  };
  for (const char* line : kLines) ConsoleWriteLine(line);
}

}  // namespace zenthor
