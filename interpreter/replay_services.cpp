/*
 * Each service builds a ReplayRequest from a GameEntry, runs RunReplay on the move text from
 * moveStart, and copies playedCount, board or message into its own result. The keywords choose the
 * cleaning: "CarAnn" turns line breaks into blanks and strips annotations, and "Brd" adds the
 * final board. CleanedMoveText also removes move numbers, and the label and text functions then
 * read the cleaned buffer word by word.
 */
#include "interpreter/replay_services.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include "interpreter/replay.h"
#include "interpreter/tokenizer.h"
#include "base/MiscUnit.h"

namespace zenthor {

namespace {

const char* MoveTextStart(const GameEntry& entry) {
  // A moveStart past the text is held at its end, which gives an empty move text instead of a
  // pointer beyond it.
  return entry.Text() + std::min<std::size_t>(entry.moveStart, entry.text.size());
}

ReplayRequest RequestFor(const GameEntry& entry, const char* sections, int limit) {
  ReplayRequest request;
  request.sections = sections;
  // Clamping keeps the narrowing to the request's 16-bit limit in range; a limit above
  // MaxHalfMoves becomes MaxHalfMoves.
  request.limit = static_cast<std::int16_t>(std::clamp(limit, -1, static_cast<int>(MaxHalfMoves)));
  request.textLength = entry.moveLength;
  return request;
}

// The caller's work buffer for request, grown to hold the whole text from move
// 1 on, so that nothing of a game is cut however long the game text limit
// lets it be.
void UseBuffer(ReplayRequest& request, const GameEntry& entry, std::vector<char>& buffer) {
  // For a 120-character text with moveStart 20, 101 characters are needed: the 100 of the move
  // text and the end mark.
  const std::size_t needed = entry.text.size() - std::min<std::size_t>(entry.moveStart, entry.text.size()) + 1;
  // The buffer grows to at least MaxGameText + 1, so later games of any allowed length reuse it
  // without growing again.
  if (buffer.size() < needed) buffer.resize(std::max(needed, std::size_t{MaxGameText} + 1));
  request.buffer = buffer.data();
  request.bufferSize = buffer.size();
}

// The move text cleaned of line breaks, annotations and move numbers, in
// buffer (kept by the caller); false when its first move cannot be played.
bool CleanedMoveText(ChessGame& game, const GameEntry& entry, std::vector<char>& buffer) {
  // The buffer exceeds the whole text, so the copy is never cut, and it stays cleaned for the
  // caller.
  buffer.assign(entry.text.size() + 10, '\0');
  // A limit of 0 plays only the first move, because the replay loop checks its limit after each
  // move. The result therefore tests that move alone, while the buffer holds the whole cleaned
  // text.
  ReplayRequest request = RequestFor(entry, "CarAnnPur", 0);
  request.buffer = buffer.data();
  request.bufferSize = buffer.size();
  return RunReplay(game, request, MoveTextStart(entry));
}

}  // namespace

HalfMoveCount CountHalfMoves(ChessGame& game, const GameEntry& entry) {
  ReplayRequest request = RequestFor(entry, "CarAnn", MaxHalfMoves);
  HalfMoveCount result;
  result.ok = RunReplay(game, request, MoveTextStart(entry));
  // On failure, count still holds the half-moves played before the bad move.
  result.count = request.playedCount;
  if (!result.ok) result.message = request.message;
  return result;
}

ReplayPosition BoardAfter(ChessGame& game, const GameEntry& entry, int n, std::vector<char>* buffer) {
  ReplayRequest request = RequestFor(entry, "CarAnnBrd", n);
  if (buffer != nullptr) UseBuffer(request, entry, *buffer);
  ReplayPosition result;
  result.ok = RunReplay(game, request, MoveTextStart(entry));
  if (result.ok) {
    result.count = request.playedCount;
    result.board = request.board;
  } else {
    result.message = request.message;
  }
  return result;
}

ReplayPosition TraceHalfMoves(ChessGame& game, const GameEntry& entry, int n, std::vector<char>* buffer,
                              std::function<void(const ChessGame&)> afterEachMove) {
  ReplayRequest request = RequestFor(entry, "CarAnn", n);
  if (buffer != nullptr) UseBuffer(request, entry, *buffer);
  request.afterEachMove = std::move(afterEachMove);
  ReplayPosition result;
  result.ok = RunReplay(game, request, MoveTextStart(entry));
  result.count = request.playedCount;
  if (!result.ok) result.message = request.message;
  return result;
}

ReplayPosition BoardAtHalfMove(ChessGame& game, const GameEntry& entry, int n) {
  ReplayRequest request = RequestFor(entry, "CarAnnBrd", n);
  ReplayPosition result;
  if (!RunReplay(game, request, MoveTextStart(entry))) {
    result.message = request.message;
    return result;
  }
  result.count = request.playedCount;
  // For n 30 in a game of 24 half-moves, the replay stops at 24, and the result is "game end
  // passed" with count 24.
  if (request.playedCount != n) {
    result.message = "game end passed";
    return result;
  }
  result.ok = true;
  result.board = request.board;
  return result;
}

std::string WholeHalfMoveLabel(ChessGame& game, const GameEntry& entry, int n) {
  std::vector<char> buffer;
  if (!CleanedMoveText(game, entry, buffer)) return "???";
  std::vector<char> word(buffer.size() + 1, '\0');
  GetWordP(' ', word.data(), buffer.data(), n, static_cast<int>(buffer.size()));
  return FormatMoveLabel(n, word.data());
}

std::string HalfMoveLabel(ChessGame& game, const GameEntry& entry, int n) {
  // This cuts the whole label, move number included, to kMoveTextLength characters, unlike
  // WholeHalfMoveLabel, which cuts only the move.
  return WholeHalfMoveLabel(game, entry, n).substr(0, kMoveTextLength);
}

std::optional<std::string> TextUpToHalfMove(ChessGame& game, const GameEntry& entry, int n) {
  std::vector<char> buffer;
  if (!CleanedMoveText(game, entry, buffer)) return std::nullopt;
  const char* text = buffer.data();
  const std::size_t length = std::strlen(text);
  int words = 0;
  // Each blank ends a word, and with i reaching length the end mark ends the last one. For 'e4 e5
  // Nf3' and n 2, the second blank gives 'e4 e5'; n 0 never matches.
  for (std::size_t i = 1; i <= length; ++i) {
    if (text[i] != ' ' && text[i] != '\0') continue;
    if (++words == n) return std::string(text, i);
  }
  // The text held fewer than n words.
  return std::nullopt;
}

}  // namespace zenthor
