/*
 * Runs the find command. The find string comes from the command line when the line holds exactly
 * one blank and no "<"; otherwise it comes from a prompt, and only a prompted string holding "<"
 * is parsed as an expression. Each game, numbered from 1, is then tested by one GameTextMatcher:
 * by Satisfies for an expression, or by Contains for a plain string. Each match is listed. With
 * "f*" the matches are also marked in a selection, which is saved once the loop ends if anything
 * matched.
 */
#include "search/find_games.h"

#include <optional>
#include <string_view>

#include "collection/game_list.h"
#include "collection/save_games.h"
#include "collection/selection_set.h"
#include "platform/console.h"
#include "platform/progress_line.h"
#include "search/find_expression.h"
#include "search/game_text_matcher.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

void ShowFindNote() {
  static constexpr const char* kLines[] = {
      "",
      " Note: a string can be any sequence of characters which will match to",
      " the actual text of the game--either headers or notation. Boolean",
      " logic can be obtained by setting keywords off with < > characters.",
      " \"AND\" is assumed between keywords or use \",\" for \"OR\".",
      " Example: <black \"duzezovu> <<white \"zovoro>,<white \"short>>",
      "",
      " (Prior to any selection, \" f* \" can be used to save the selected",
      " game subset to a file)",
  };
  for (const char* line : kLines) ConsoleWriteLine(line);
}

// Cuts before folding, so a reply of 250 characters keeps its first 201, upper-cased.
std::string FoldedFindString(std::string text) {
  if (text.size() > kMaxFindString) text.resize(kMaxFindString);
  UpperAscii(text);
  return text;
}

// The find string of the command line: its second word when the line holds
// exactly one blank and no "<".
std::optional<std::string> FindStringOnLine(const std::string& line) {
  // With blanks collapsed, "f abc" gives "ABC". Both "f" alone and "f a b" give nothing, and the
  // string is then asked for.
  if (CountChar(' ', line) != 1 || line.find('<') != std::string::npos) return std::nullopt;
  return FoldedFindString(NthWord(line, 2));
}

std::string AskFindString() {
  ConsoleWriteLine();
  ConsoleWriteLine(" Enter a Find string...");
  ConsoleWrite("> ");
  return FoldedFindString(ReadReply(kShortStringMax));
}

}  // namespace

void FindGames(const GameIndex& games, const std::string& line, bool& findNoteDue) {
  const int count = games.Count();
  std::optional<SelectionSet> selection;
  if (line.size() > 1 && line[1] == '*') selection.emplace(1, count);
  std::optional<std::string> findString = FindStringOnLine(line);
  if (findNoteDue) {
    findNoteDue = false;
    ShowFindNote();
  }
  FindExpression expression;
  bool expressionMode = false;
  if (!findString) {
    findString = AskFindString();
    if (findString->find('<') != std::string::npos) {
      // When the parse fails, the whole reply, brackets included, is searched for as a plain
      // string.
      expressionMode = ParseFindExpression(*findString, expression);
      if (!expressionMode) {
        ConsoleWriteLine();
        ConsoleWriteLine(" Unmatched < > brackets");
      }
    }
  }

  ConsoleWriteLine();
  GameTextMatcher matcher;
  int matches = 0;
  platform::ProgressLine progress("Searching");
  for (int n = 1; n <= count; ++n) {
    progress.Show(static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(count));
    const bool match = expressionMode ? matcher.Satisfies(games.Game(n).text.View(), expression)
                                      : matcher.Contains(games.Game(n).text.View(), *findString);
    if (!match) continue;
    ++matches;
    // The progress line is wiped before each summary so the two do not share a console line.
    progress.Wipe();
    ConsoleWriteLine(GameSummaryLine(games, n));
    if (selection) selection->MarkGame(n);
  }
  progress.Wipe();
  if (matches == 0) {
    ConsoleWriteLine();
    ConsoleWriteLine(" No matches found");
  } else if (selection) {
    SaveSelectedGames(games, *selection, SaveOrder::kByMark);
  }
}

}  // namespace zenthor
