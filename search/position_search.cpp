/*
 * Runs the position search. After the note, shown once, it asks for the position file, remembered
 * as the next default, and reads its line; when no line can be had, it opens an editor on the
 * file. A Search then passes over all games: once at the line's length, or, when stepping, at the
 * length and at each shorter half-move down to 1, asking after every pass that listed a game
 * whether to stop. Each game is listed only at the first pass that matches it and is marked with
 * that half-move as its level. Saving the marked games is offered at the end.
 */
#include "search/position_search.h"

#include <optional>

#include "collection/game_list.h"
#include "collection/save_games.h"
#include "collection/selection_set.h"
#include "exchange/waxman.h"
#include "interpreter/replay_services.h"
#include "platform/console.h"
#include "platform/progress_line.h"
#include "search/next_display.h"
#include "search/position_file.h"
#include "search/position_matcher.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/file_routines.h"
#include "base/start_editor.h"

namespace zenthor {

using platform::ConsoleWrite;
using platform::ConsoleWriteLine;

namespace {

// The first pass is the one whose limit is still this (the longest line).
constexpr int kFirstPassLimit = MaxHalfMoves;
// Every 100 games the first pass prints a count, until it lists its first match.
constexpr int kProgressEvery = 100;
constexpr int kBeepFromGames = 200;

void ShowPositionNote() {
  static constexpr const char* kLines[] = {
      " To run this option a position file must first be created for a ",
      " position/line search. See the ReadmeZ7.txt documentation",
      " (Option I - Info). Do a keyword (topic) search on \"pos_file*\"",
      "",
      "   (Enter \"c\" at the following prompt to cancel)",
      "",
  };
  for (const char* line : kLines) ConsoleWriteLine(line);
}

// The position file's name, the default when the reply is empty; nothing when
// the user cancels with "c".
std::optional<std::string> AskPositionFileName(const std::string& defaultName) {
  ConsoleWriteLine(std::string(30, ' ') + "default > " + defaultName);
  ConsoleWrite(" Enter Filename of Line Position file > ");
  const std::string reply = ReadReply(kFileNameMax);
  // An empty reply takes the default; the extension is added by AddDefaultExtension.
  if (reply == "c" || reply == "C") return std::nullopt;
  return AddDefaultExtension(reply.empty() ? defaultName : reply, "postxtpgn");
}

// One search over the games, pass by pass.
class Search {
 public:
  // stepping is passed on as everyPass, so a single pass has only the line's length compared.
  // Without the line's text up to its length, ShowNext prints only the half-move number.
  Search(const GameIndex& games, ChessGame& game, const PositionLine& line, bool stepping)
      : games_(games),
        game_(game),
        line_(line),
        stepping_(stepping),
        count_(games.Count()),
        selection_(1, count_),
        matcher_(game, games, line.entry, line.length, stepping) {
    if (const std::optional<std::string> text = TextUpToHalfMove(game, line.entry, line.length)) {
      markedText_ = MarkLineText(*text);
    }
  }

  // Runs the passes; false when the line's position could not be had.
  bool Run() {
    int n = line_.length;
    for (;;) {
      // Every pass needs the line's own position at n; when it cannot be had, the search ends and
      // no save is offered.
      if (!BoardAtHalfMove(game_, line_.entry, n).ok) {
        Beep();
        ConsoleWriteLine("search fail error #8836");
        return false;
      }
      const bool listed = Pass(n);
      firstPassLimit_ = n;
      if (!stepping_) return true;
      // Half-move 0 is never searched; a stepping search ends after the pass at 1.
      if (--n <= 0) return true;
      ShowNext(n);
      // A pass that listed nothing moves on without asking.
      if (!listed) {
        ConsoleWriteLine();
        continue;
      }
      if (count_ >= kBeepFromGames) Beep();
      ConsoleWrite(" Search complete? y/n > ");
      if (AskYesNo()) return true;
    }
  }

  const SelectionSet& selection() const { return selection_; }

 private:
  bool FirstPass() const { return firstPassLimit_ == kFirstPassLimit; }

  // Lists the games that reach the line's position at half-move n and were
  // not listed before; true when it listed any.
  bool Pass(int n) {
    if (!stepping_) {
      ConsoleWriteLine();
    } else if (FirstPass()) {
      ConsoleWriteLine();
      ConsoleWriteLine(" To abandon search, click window control *once* and wait for Close");
      ConsoleWriteLine();
    }
    bool listed = false;
    platform::ProgressLine progress("Searching");
    for (int i = 1; i <= count_; ++i) {
      progress.Show(static_cast<std::uint64_t>(i), static_cast<std::uint64_t>(count_));
      if (FirstPass() && !listed && i % kProgressEvery == 0) {
        progress.Wipe();
        ConsoleWriteLine(" " + RightAligned(i, 4) + " games searched");
      }
      const GameAtHalfMove at = matcher_.Examine(i, n);
      if (at.skipped) {
        progress.Wipe();
        ConsoleWriteLine("Game " + std::to_string(i) + " skipped: " + std::string(at.message));
        continue;
      }
      if (!at.matches) continue;
      progress.Wipe();
      // The blank line separates the game counts, printed only in the first pass and from i = 100
      // on, from the first summary.
      if (!listed && i >= kProgressEvery && FirstPass()) ConsoleWriteLine();
      // A game listed by an earlier, longer pass keeps its level and is not listed again.
      if (selection_.IsGameMarked(i)) continue;
      ConsoleWriteLine(GameSummaryLine(games_, i));
      selection_.SetGameLevel(i, static_cast<std::uint16_t>(n));
      listed = true;
    }
    return listed;
  }

  // " Next: " and the line around half-move n, without a line end.
  void ShowNext(int n) {
    if (markedText_) {
      ConsoleWrite(" Next: " + NextDisplay(*markedText_, n) + " ");
    } else {
      ConsoleWrite(" Next halfmove : " + std::to_string(n) + " ");
    }
  }

  const GameIndex& games_;
  ChessGame& game_;
  const PositionLine& line_;
  bool stepping_;
  int count_;
  SelectionSet selection_;
  PositionMatcher matcher_;
  std::optional<std::string> markedText_;
  int firstPassLimit_ = kFirstPassLimit;
};

void OfferSave(const GameIndex& games, const SelectionSet& selection) {
  ConsoleWriteLine();
  // No game was given a level above 0, so there is nothing to save.
  if (selection.HighestLevel() == 0) {
    ConsoleWriteLine(" No matches found");
    return;
  }
  ConsoleWrite(" Save the selected games to a file? y/n > ");
  if (AskYesNo()) SaveSelectedGames(games, selection, SaveOrder::kByLevel);
}

// The line of the position file; a file from the Waxman program is read
// through its converted copy, which is gone again when this returns.
std::optional<PositionLine> ReadLineOfPositionFile(ChessGame& game, const std::string& name,
                                                  const CollectionLimits& limits) {
  const WaxmanCopy copy(name);
  // MaxHalfMoves asks for the whole line, which is then echoed.
  return ReadPositionFile(game, copy.NameToRead(), MaxHalfMoves, limits);
}

}  // namespace

void PositionSearch(const GameIndex& games, ChessGame& game, const std::string& line, bool& positionNoteDue,
                    std::string& saveFileName, const CollectionLimits& limits) {
  // A '*' as the command's second character makes the search stepping.
  const bool stepping = line.size() > 1 && line[1] == '*';
  ConsoleWriteLine();
  if (positionNoteDue) {
    positionNoteDue = false;
    ShowPositionNote();
  }
  const std::optional<std::string> name = AskPositionFileName(saveFileName);
  if (!name) return;
  saveFileName = *name;

  const std::optional<PositionLine> positionLine = ReadLineOfPositionFile(game, saveFileName, limits);
  if (!positionLine) {
    // With no line to search, the editor is opened on the file so it can be made or mended.
    const EditorStart editor = StartEditor(saveFileName);
    if (!editor.started) {
      ConsoleWriteLine();
      ConsoleWriteLine(" Could not open editor \"" + editor.program + "\"");
    }
    return;
  }
  Search search(games, game, *positionLine, stepping);
  if (!search.Run()) return;
  OfferSave(games, search.selection());
}

}  // namespace zenthor
