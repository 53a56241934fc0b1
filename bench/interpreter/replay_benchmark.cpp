// Tokenizing and replaying a collection of 4000 games, once in strict notation
// and once in the sloppy spellings of typed collections (no "x", "+" or "#",
// castling as 'o-o' or '00', pawn captures as 'ed', promotions as 'e8Q', some
// moves as 'e2e4'). Reports half-moves and megabytes of move text per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "interpreter/replay.h"
#include "interpreter/tokenizer.h"
#include "tests/interpreter/famous_games.h"

namespace zenthor {
namespace {

// Entries in each collection; entry g takes source g modulo the number of sources, so each source
// recurs with different cuts.
constexpr int kCollectionSize = 4000;

// A longer game than the test set holds: New York 1956, 82 half-moves.
constexpr const char* kGameOfTheCentury =
    "1.Nf3 Nf6 2.c4 g6 3.Nc3 Bg7 4.d4 O-O 5.Bf4 d5 6.Qb3 dxc4 7.Qxc4 c6 8.e4 Nbd7 9.Rd1 Nb6 10.Qc5 Bg4 "
    "11.Bg5 Na4 12.Qa3 Nxc3 13.bxc3 Nxe4 14.Bxe7 Qb6 15.Bc4 Nxc3 16.Bc5 Rfe8+ 17.Kf1 Be6 18.Bxb6 Bxc4+ "
    "19.Kg1 Ne2+ 20.Kf1 Nxd4+ 21.Kg1 Ne2+ 22.Kf1 Nc3+ 23.Kg1 axb6 24.Qb4 Ra4 25.Qxb6 Nxd1 26.h3 Rxa2 "
    "27.Kh2 Nxf2 28.Re1 Rxe1 29.Qd8+ Bf8 30.Nxe1 Bd5 31.Nf3 Ne4 32.Qb8 b5 33.h4 h5 34.Ne5 Kg7 35.Kg1 Bc5+ "
    "36.Kf1 Ng3+ 37.Ke1 Bb4+ 38.Kd1 Bb3+ 39.Kc1 Ne2+ 40.Kb1 Nc3+ 41.Kc1 Rc2#";

// The famous test games first, then the longer game last; this order fixes which source each
// collection entry takes.
std::vector<std::string> SourceGames() {
  std::vector<std::string> games;
  for (const auto& famous : testing::FamousGames()) games.emplace_back(famous.strict);
  games.emplace_back(kGameOfTheCentury);
  return games;
}

// The moves of a game as the model stores them, after a replay.
std::vector<MoveRecord> Replay(ChessGame& game, const std::string& moveText) {
  ReplayRequest request;
  // The same sections and limit as the timed RunReplay benchmark. A source that fails aborts the
  // program, since every later step indexes these move records.
  request.sections = "CarAnn";
  request.limit = MaxHalfMoves;
  if (!RunReplay(game, request, moveText.c_str())) {
    std::fprintf(stderr, "source game does not replay: %s\n", request.message.c_str());
    std::abort();
  }
  // Copied out because the same model is reset and replayed for each later source and each checked
  // spelling.
  const auto history = game.MoveHistory();
  return {history.begin(), history.end()};
}

// A sloppy spelling of record, style chosen by the half-move number.
std::string SloppySpelling(const MoveRecord& r, int n) {
  const auto file = [](int f) { return static_cast<char>('a' + f - 1); };
  const auto rank = [](int r0) { return static_cast<char>('0' + r0); };
  std::string s;
  // Castling value 1 alternates "o-o" (odd n) and "00" (even n); any other value alternates "ooo"
  // and "O-O-O".
  if (r.piece == kCastling) return r.castling == 1 ? (n % 2 ? "o-o" : "00") : (n % 2 ? "ooo" : "O-O-O");
  // Half-moves 3, 10, 17 and so on. The promotion letter indexes "NBRQ" from kKnight, so a knight
  // gives 'N'.
  if (n % 7 == 3) {  // from-to coordinates
    s = {file(r.fromFile), rank(r.fromRank), file(r.toFile), rank(r.toRank)};
    if (r.promotion) s += "NBRQ"[r.promotion - kKnight];
    return s;
  }
  if (r.piece == kPawn) {
    if (r.capture) {
      s = {file(r.fromFile), file(r.toFile)};  // 'ed'
      // The target rank is kept on every third half-move and on every promotion: the capture exd5
      // becomes "ed5" at n = 6 and "ed" at n = 5.
      if (n % 3 == 0 || r.promotion) s += rank(r.toRank);
    } else {
      s = {file(r.toFile), rank(r.toRank)};
    }
    if (r.promotion) s += std::string("=") + "NBRQ"[r.promotion - kKnight];
    return s;
  }
  // Piece codes 2 to 6 pick 'N' to 'K' from this string; the two leading blanks fill codes 0 and
  // 1.
  s = "  NBRQK"[r.piece];
  // Disambiguation 2 adds the from-file and 1 the from-rank; a mate still keeps its '#'.
  if (r.disambiguation == 2) s += file(r.fromFile);
  if (r.disambiguation == 1) s += rank(r.fromRank);
  s += file(r.toFile);
  s += rank(r.toRank);  // no "x", no "+"
  if (r.mate) s += '#';
  return s;
}

// The spelling of half-move n used in the sloppy collection: the sloppy one
// when it plays the same move from the same position, else the strict one.
std::string CheckedSpelling(ChessGame& game, const std::vector<MoveRecord>& moves, int n) {
  // Each call resets the model and replays the first n - 1 half-moves in strict notation, so the
  // checks cost time quadratic in game length, paid once while the collection is built.
  std::string sloppy = SloppySpelling(moves[n - 1], n);
  const auto tryText = [&](const std::string& text) {
    game.ResetGame();
    for (int i = 1; i < n; ++i) game.ApplyMoveText(FormatSan(moves[i - 1]));
    // The sloppy text must be accepted and give the same squares and promotion; a spelling
    // rejected or read as another move falls back to strict notation.
    if (!game.ApplyMoveText(text)) return false;
    const MoveRecord& r = game.HistoryRecord(n);
    const MoveRecord& want = moves[n - 1];
    return r.fromFile == want.fromFile && r.fromRank == want.fromRank && r.toFile == want.toFile &&
           r.toRank == want.toRank && r.promotion == want.promotion;
  };
  return tryText(sloppy) ? sloppy : std::string(FormatSan(moves[n - 1]));
}

// Entries with the same index hold the same game, cut and line breaks in the two notations.
struct Collection {
  std::vector<GameEntry> strict;
  std::vector<GameEntry> sloppy;
};

GameEntry EntryOf(const std::string& moveText) {
  GameEntry entry;
  // The header is 20 bytes, so moveStart is 20 and text + 20 starts the moves; moveLength leaves
  // out the " 1-0" result.
  const std::string headers = "[Event \"Benchmark\"]\r";
  entry.text = headers + moveText + " 1-0";
  entry.moveStart = static_cast<std::uint32_t>(headers.size());
  entry.moveLength = static_cast<std::int32_t>(moveText.size());
  return entry;
}

// Variations of each source game: cut after a varying number of half-moves,
// with line breaks at varying places.
const Collection& TheCollection() {
  // Built once on the first call and shared by all three benchmarks; each caller fetches it before
  // its timing loop, so building is not timed.
  static const Collection collection = [] {
    ErrorReporter reporter;
    ChessGame game(reporter);
    const std::vector<std::string> sources = SourceGames();
    std::vector<std::vector<MoveRecord>> moves;
    std::vector<std::vector<std::string>> sloppyMoves;
    for (const auto& source : sources) {
      moves.push_back(Replay(game, source));
      std::vector<std::string> spellings;
      for (int n = 1; n <= static_cast<int>(moves.back().size()); ++n) {
        spellings.push_back(CheckedSpelling(game, moves.back(), n));
      }
      sloppyMoves.push_back(spellings);
    }
    Collection c;
    for (int g = 0; g < kCollectionSize; ++g) {
      const std::size_t k = static_cast<std::size_t>(g) % sources.size();
      const int full = static_cast<int>(moves[k].size());
      // With S sources, round g / S cuts (g / S) mod (full / 3 + 1) half-moves: the 82-half-move
      // game plays 82, 77 and 82 in rounds 0, 5 and 28.
      const int length = full - (g / static_cast<int>(sources.size())) % (full / 3 + 1);
      const int lineBreak = 7 + g % 5;
      std::string strict;
      std::string sloppy;
      for (int n = 1; n <= length; ++n) {
        const bool white = n % 2 == 1;
        // No separator before half-move 1; a carriage return replaces the space before each
        // half-move whose number divides by lineBreak, which is 7 to 11.
        const std::string sep = n == 1 ? "" : (n % lineBreak == 0 ? "\r" : " ");
        strict += sep;
        sloppy += sep;
        if (white) {
          // Strict text glues the number to the move, "2.Nf3"; sloppy entries with even g write "2
          // " so the number stands apart.
          strict += std::to_string((n + 1) / 2) + ".";
          sloppy += std::to_string((n + 1) / 2) + (g % 2 ? "." : " ");
        }
        strict += std::string(FormatSan(moves[k][static_cast<std::size_t>(n - 1)]));
        sloppy += sloppyMoves[k][static_cast<std::size_t>(n - 1)];
      }
      c.strict.push_back(EntryOf(strict));
      c.sloppy.push_back(EntryOf(sloppy));
    }
    return c;
  }();
  return collection;
}

void ReplayCollection(benchmark::State& state, const std::vector<GameEntry>& games) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  auto table = std::make_unique<TokenTable>();
  std::int64_t halfMoves = 0;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    for (const GameEntry& entry : games) {
      TokenizeMoveText(*table, entry, MaxHalfMoves);
      game.ResetGame();
      for (int i = 1; i <= table->count; ++i) {
        if (!ApplyToken(game, *table, i)) {
          state.SkipWithError("a move of the collection was not played");
          // Returning here leaves the counters unset, so a failed run reports only the error.
          return;
        }
      }
      // Half-moves are counted from tokens, and bytes from move text only, header and result
      // excluded.
      halfMoves += table->count;
      bytes += entry.moveLength;
    }
  }
  // kIsRate divides the total by elapsed time; SetBytesProcessed has the library report bytes per
  // second.
  state.counters["half_moves_per_s"] = benchmark::Counter(static_cast<double>(halfMoves), benchmark::Counter::kIsRate);
  state.counters["games"] = static_cast<double>(games.size());
  state.SetBytesProcessed(bytes);
}

void BM_ReplayStrictCollection(benchmark::State& state) { ReplayCollection(state, TheCollection().strict); }
void BM_ReplaySloppyCollection(benchmark::State& state) { ReplayCollection(state, TheCollection().sloppy); }

// The replay requests' way over the strict collection (cleaning included).
void BM_RunReplayStrictCollection(benchmark::State& state) {
  const auto& games = TheCollection().strict;
  ErrorReporter reporter;
  ChessGame game(reporter);
  std::int64_t halfMoves = 0;
  std::int64_t bytes = 0;
  for (auto _ : state) {
    for (const GameEntry& entry : games) {
      ReplayRequest request;
      request.sections = "CarAnn";
      request.limit = MaxHalfMoves;
      // The text passed starts at the moves and textLength is their length, which leaves the "
      // 1-0" after them outside the given length.
      request.textLength = entry.moveLength;
      if (!RunReplay(game, request, entry.Text() + entry.moveStart)) {
        state.SkipWithError("a move of the collection was not played");
        return;
      }
      halfMoves += request.playedCount;
      bytes += entry.moveLength;
    }
  }
  state.counters["half_moves_per_s"] = benchmark::Counter(static_cast<double>(halfMoves), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(bytes);
}

BENCHMARK(BM_ReplayStrictCollection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplaySloppyCollection)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RunReplayStrictCollection)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenthor

BENCHMARK_MAIN();
