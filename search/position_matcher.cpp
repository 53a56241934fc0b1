/*
 * Hashes boards and answers the position search per game and half-move. The constructor replays
 * the line once, keeping its board and hash after each half-move up to the length. The first
 * Examine of a game replays it once through TraceGame, setting one bit per half-move whose
 * position equals the line's, and records where the replay stopped. Later Examine calls for that
 * game only read this record. A half-move outside the compared range is answered by
 * ExamineByReplay, which replays both game and line again each time.
 */
#include "search/position_matcher.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "interpreter/replay_services.h"

namespace zenthor {

namespace {

constexpr std::size_t kBitsPerWord = 64;
constexpr std::size_t kBoardWords = sizeof(Board) / sizeof(std::uint64_t);

// One odd multiplier per word of a board: a change in any one word always
// changes the sum, and the multiplications run side by side.
constexpr std::array<std::uint64_t, kBoardWords> kMultipliers = [] {
  std::array<std::uint64_t, kBoardWords> multipliers{};
  std::uint64_t x = 0x9e3779b97f4a7c15ULL;
  for (std::uint64_t& m : multipliers) {
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    // Xorshift steps from a fixed seed; the set low bit makes each multiplier odd, hence
    // invertible modulo 2^64.
    m = x | 1;
  }
  return multipliers;
}();

}  // namespace

std::uint64_t PositionHash(const Board& board) {
  static_assert(sizeof(Board) % sizeof(std::uint64_t) == 0, "a board is hashed in whole words");
  std::uint64_t words[kBoardWords];
  std::memcpy(words, board.data(), sizeof(Board));
  std::uint64_t h = 0;
  for (std::size_t k = 0; k < kBoardWords; ++k) h += words[k] * kMultipliers[k];
  // The low bits of a product depend only on the low bits of its factors, so the high bits are
  // folded down.
  return h ^ (h >> 29);
}

// A length of 64 keeps bits 0 to 64 and so needs 2 words per game. With everyPass false, only
// half-move length (at least 1) is compared.
PositionMatcher::PositionMatcher(ChessGame& game, const GameIndex& games, const GameEntry& line, int length,
                                 bool everyPass)
    : game_(game),
      games_(games),
      line_(line),
      length_(std::clamp(length, 0, static_cast<int>(MaxHalfMoves))),
      comparedFrom_(everyPass ? 1 : std::max(length_, 1)),
      wordsPerGame_(static_cast<std::size_t>(length_) / kBitsPerWord + 1),
      lineBoards_(static_cast<std::size_t>(length_) + 1),
      lineHashes_(static_cast<std::size_t>(length_) + 1),
      traces_(static_cast<std::size_t>(games.Count())),
      equalBits_(static_cast<std::size_t>(games.Count()) * wordsPerGame_),
      buffer_() {
  TraceHalfMoves(game_, line, length_, nullptr, [this](const ChessGame& model) {
    const auto n = static_cast<std::size_t>(model.halfMovesPlayed());
    if (n > static_cast<std::size_t>(length_)) return;
    model.ExportBoard(lineBoards_[n], true);
    lineHashes_[n] = PositionHash(lineBoards_[n]);
  });
}

void PositionMatcher::TraceGame(int i) {
  Trace& trace = traces_[static_cast<std::size_t>(i - 1)];
  std::uint64_t* bits = equalBits_.data() + static_cast<std::size_t>(i - 1) * wordsPerGame_;
  Board board{};
  const ReplayPosition replayed =
      TraceHalfMoves(game_, games_.Game(i), length_, &buffer_, [&](const ChessGame& model) {
        const int n = model.halfMovesPlayed();
        if (n < comparedFrom_ || n > length_) return;
        const auto k = static_cast<std::size_t>(n);
        model.ExportBoard(board, true);
        // The hash rejects most boards cheaply; the full comparison keeps a hash collision from
        // counting as a match.
        if (PositionHash(board) == lineHashes_[k] && board == lineBoards_[k]) {
          bits[k / kBitsPerWord] |= std::uint64_t{1} << (k % kBitsPerWord);
        }
      });
  trace.done = true;
  trace.played = replayed.count;
  if (!replayed.ok) {
    // A replay that played 12 half-moves and failed on the 13th stores 13.
    trace.failedAt = static_cast<std::int16_t>(replayed.count + 1);
    trace.message = replayed.message;
  }
}

bool PositionMatcher::Equal(int i, int n) const {
  const std::uint64_t* bits = equalBits_.data() + static_cast<std::size_t>(i - 1) * wordsPerGame_;
  const auto bit = static_cast<std::size_t>(n);
  return (bits[bit / kBitsPerWord] >> (bit % kBitsPerWord) & 1) != 0;
}

GameAtHalfMove PositionMatcher::ExamineByReplay(int i, int n) {
  GameAtHalfMove result;
  const ReplayPosition replayed = BoardAfter(game_, games_.Game(i), n, &buffer_);
  if (!replayed.ok) {
    message_ = replayed.message;
    result.skipped = true;
    result.message = message_;
    return result;
  }
  if (replayed.count != n) return result;
  const ReplayPosition line = BoardAtHalfMove(game_, line_, n);
  result.matches = line.ok && line.board == replayed.board;
  return result;
}

GameAtHalfMove PositionMatcher::Examine(int i, int n) {
  if (n < comparedFrom_ || n > length_) return ExamineByReplay(i, n);
  const Trace& trace = traces_[static_cast<std::size_t>(i - 1)];
  if (!trace.done) TraceGame(i);
  GameAtHalfMove result;
  // With failedAt 13, n = 15 is skipped, while n = 10 is answered, all 10 half-moves having been
  // played.
  if (trace.failedAt != 0 && trace.failedAt <= n) {
    result.skipped = true;
    result.message = trace.message;
    return result;
  }
  // A replay that failed beyond n played all of the first n half-moves.
  const int played = trace.failedAt != 0 ? n : std::min<int>(trace.played, n);
  result.matches = played == n && Equal(i, n);
  return result;
}

}  // namespace zenthor
