// Replaying the varied collections of random legal games (no game repeats, so
// the processor cannot learn the moves as it does over the repeated famous
// games): every game of the strict and the sloppy 4000-game files, once
// through the replay service that position search and diagrams use
// (BoardAfter) and once as the game display replays it (tokens, and a packed
// board after every move). The collections are read from the folder
// ZENTHOR_CORPORA names, by default ../shared/corpora beside the source folder.
// The counter allocs_per_game is the heap allocations of one pass divided by
// the games replayed: the display's cleaned copy of a commented game is the
// only one made per game, and none is made per move.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/common/heap_allocations.h"
#include "bench/common/varied_corpora.h"
#include "collection/collection_loader.h"
#include "display/show_game.h"
#include "interpreter/replay_services.h"

namespace zenthor {
namespace {

const char* const kVariedFiles[] = {"random-strict-4000.pgn", "random-sloppy-4000.pgn"};

// The loaded collection, or nothing when the file does not load.
const GameIndex* VariedCollection(std::size_t file) {
  static GameIndex indexes[std::size(kVariedFiles)];
  GameIndex& index = indexes[file];
  if (index.Count() > 0) return &index;
  std::string message;
  if (!IndexCollection(bench::VariedCorpusPath(kVariedFiles[file]), message, index)) return nullptr;
  return &index;
}

void SetCounters(benchmark::State& state, std::int64_t halfMoves, std::int64_t games, long allocated) {
  state.counters["half_moves_per_s"] = benchmark::Counter(static_cast<double>(halfMoves), benchmark::Counter::kIsRate);
  state.counters["allocs_per_game"] = games == 0 ? 0.0 : static_cast<double>(allocated) / static_cast<double>(games);
}

// arg 0: the strict collection, 1: the sloppy one.
void BM_BoardAfterVaried(benchmark::State& state) {
  const GameIndex* games = VariedCollection(static_cast<std::size_t>(state.range(0)));
  if (games == nullptr) {
    state.SkipWithError("the varied collection does not load (set ZENTHOR_CORPORA)");
    return;
  }
  ErrorReporter reporter;
  ChessGame game(reporter);
  std::vector<char> buffer;
  std::int64_t halfMoves = 0;
  std::int64_t replayed = 0;
  const long before = bench::HeapAllocations();
  for (auto _ : state) {
    for (int n = 1; n <= games->Count(); ++n) {
      const ReplayPosition after = BoardAfter(game, games->Game(n), MaxHalfMoves, &buffer);
      halfMoves += after.ok ? after.count : game.halfMovesPlayed();
      benchmark::DoNotOptimize(after.board);
    }
    replayed += games->Count();
  }
  SetCounters(state, halfMoves, replayed, bench::HeapAllocations() - before);
}

void BM_ShowReplayVaried(benchmark::State& state) {
  const GameIndex* games = VariedCollection(static_cast<std::size_t>(state.range(0)));
  if (games == nullptr) {
    state.SkipWithError("the varied collection does not load (set ZENTHOR_CORPORA)");
    return;
  }
  ErrorReporter reporter;
  auto game = std::make_unique<ChessGame>(reporter);
  auto tokens = std::make_unique<TokenTable>();
  auto boards = std::make_unique<BoardList>();
  auto shown = std::make_unique<ShownGameMoves>();
  const ShowGameStorage storage{*game, *tokens, *boards, *shown};
  std::int64_t halfMoves = 0;
  std::int64_t replayed = 0;
  const long before = bench::HeapAllocations();
  for (auto _ : state) {
    for (int n = 1; n <= games->Count(); ++n) {
      benchmark::DoNotOptimize(ReplayForShowing(games->Game(n), storage));
      halfMoves += game->halfMovesPlayed();
    }
    replayed += games->Count();
  }
  SetCounters(state, halfMoves, replayed, bench::HeapAllocations() - before);
}

BENCHMARK(BM_BoardAfterVaried)->ArgName("sloppy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShowReplayVaried)->ArgName("sloppy")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenthor
