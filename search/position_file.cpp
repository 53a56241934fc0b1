/*
 * Reads the position file's one game and replays it. ReadLineGame reads the game through a
 * GameReader into a local text arena and copies the text out. ReadPositionFile then echoes the
 * text when the whole line is wanted, and replays it with BoardAfter up to the limit. Each failure
 * is reported on the console: an unreadable file or game gives nothing, while a move that cannot
 * be played still gives the line.
 */
#include "search/position_file.h"

#include "collection/game_reader.h"
#include "collection/game_text_arena.h"
#include "interpreter/replay_services.h"
#include "platform/console.h"
#include "platform/diagnostics.h"
#include "platform/text_file.h"

namespace zenthor {

using platform::ConsoleWriteLine;

namespace {

// A limit equal to this asks for the whole line, and only then is the line echoed.
constexpr int kFullLine = MaxHalfMoves;

const char* FaultMessage(ReadFault fault) {
  switch (fault) {
    case ReadFault::kNothingLeft: return " Line contains no data";
    case ReadFault::kTooMuchText: return " Line is too long";
    case ReadFault::kUnterminated: return " Line not truncated (use 1/2)";
    case ReadFault::kNoMoveOne: return " \"1.\" must always precede move one";
    case ReadFault::kNone: break;
  }
  return "";
}

// A stored text on the console: its lines are joined by CR.
std::string ConsoleLines(std::string_view stored) {
  std::string text(stored);
  for (char& c : text) {
    if (c == '\r') c = '\n';
  }
  return text;
}

// The file's one game with a text of its own; nothing after the fault's
// report.
std::optional<GameEntry> ReadLineGame(platform::TextFileReader& file, const CollectionLimits& limits) {
  GameTextArena texts;
  GameReader reader(file, texts, limits.maxGameText);
  const ReadOutcome outcome = reader.ReadOneGame();
  if (outcome.fault != ReadFault::kNone) {
    ConsoleWriteLine();
    ConsoleWriteLine(FaultMessage(outcome.fault));
    if (outcome.fault == ReadFault::kTooMuchText) platform::WriteDiagnosticLine(GameTextLimitNote(limits));
    ConsoleWriteLine();
    // For kNothingLeft there is no gathered text to show, so only a blank line follows the
    // message.
    ConsoleWriteLine(outcome.fault == ReadFault::kNothingLeft ? std::string() : ConsoleLines(outcome.gathered));
    return std::nullopt;
  }
  const GameEntry& read = outcome.game;
  // The text is copied into a string of its own, since the arena texts ends with this function;
  // the other fields are taken as read.
  return GameEntry{GameText(std::string(read.text.View())), read.moveStart, read.moveLength, read.result};
}

}  // namespace

std::optional<PositionLine> ReadPositionFile(ChessGame& game, const std::string& name, int limit,
                                             const CollectionLimits& limits) {
  platform::TextFileReader file;
  if (!file.Open(name)) {
    ConsoleWriteLine();
    ConsoleWriteLine(" Could not open position file " + name);
    return std::nullopt;
  }
  std::optional<GameEntry> entry = ReadLineGame(file, limits);
  if (!entry) return std::nullopt;
  if (limit == kFullLine) {
    ConsoleWriteLine();
    ConsoleWriteLine(ConsoleLines(entry->text.View()));
  }
  file.Close();

  PositionLine line;
  line.entry = std::move(*entry);
  const ReplayPosition replayed = BoardAfter(game, line.entry, limit);
  if (!replayed.ok) {
    ConsoleWriteLine();
    ConsoleWriteLine(" " + replayed.message);
    return line;
  }
  line.board = replayed.board;
  line.length = replayed.count;
  return line;
}

}  // namespace zenthor
