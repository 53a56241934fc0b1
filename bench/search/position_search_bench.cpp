// The position search over the varied 4000-game collections, with lines of 10
// and of 40 half-moves taken from a game of the same collection (so that
// there is at least one match), in one run:
//   position_search_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
//
// - PlainPass / PlainStepping: the search done the plain way, every game
//   replayed to n half-moves for every pass n and its board compared with the
//   line's (one "p" pass; "p*" answered "n" until it is done);
// - FastPass / FastStepping: the same with the matcher the command uses, which
//   replays each game once per search;
// - PgnExtract: "pgn-extract -x" with the same line on the same file, when
//   that program is installed (Debian package pgn-extract).
// The counter "matches" is the number of (game, pass) matches found, the same
// for the plain and the fast forms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/common/varied_corpora.h"
#include "collection/collection_loader.h"
#include "interpreter/replay_services.h"
#include "search/position_matcher.h"

extern char** environ;

namespace {

const char* const kFiles[] = {"random-strict-4000.pgn", "random-sloppy-4000.pgn"};
// The game whose first moves make the line.
constexpr int kLineGame = 1234;
constexpr const char* kPgnExtract = "/usr/games/pgn-extract";

std::string CorpusPath(std::size_t file) { return zenthor::bench::VariedCorpusPath(kFiles[file]); }

const zenthor::GameIndex* Collection(std::size_t file) {
  static zenthor::GameIndex indexes[std::size(kFiles)];
  zenthor::GameIndex& index = indexes[file];
  std::string message;
  if (index.Count() == 0) {
    const int savedOut = ::dup(STDOUT_FILENO);  // the loader's notes stay off the report
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
    const bool loaded = zenthor::IndexCollection(CorpusPath(file), message, index);
    std::fflush(stdout);
    ::dup2(savedOut, STDOUT_FILENO);
    ::close(savedOut);
    if (!loaded) return nullptr;
  }
  return &index;
}

zenthor::ChessGame& Model() {
  static zenthor::ErrorReporter reporter;
  static zenthor::ChessGame game(reporter);
  return game;
}

// The first n moves of the line game, without move numbers ('e4 e5 Nf3').
std::optional<std::string> LineText(const zenthor::GameIndex& games, int n) {
  return zenthor::TextUpToHalfMove(Model(), games.Game(kLineGame), n);
}

zenthor::GameEntry LineEntry(const std::string& text) {
  zenthor::GameEntry entry{text + " 1/2", 0, 0, zenthor::GameResult::kDrawn};
  entry.moveLength = static_cast<std::int32_t>(text.size());
  return entry;
}

struct Setup {
  const zenthor::GameIndex* games = nullptr;
  zenthor::GameEntry line;
  int length = 0;
};

std::optional<Setup> Prepare(benchmark::State& state) {
  const std::size_t file = static_cast<std::size_t>(state.range(0));
  const int length = static_cast<int>(state.range(1));
  state.SetLabel(std::string(kFiles[file]) + " line " + std::to_string(length));
  Setup setup;
  setup.games = Collection(file);
  if (setup.games == nullptr) {
    state.SkipWithError(("no collection " + CorpusPath(file) + " (set ZENTHOR_CORPORA)").c_str());
    return std::nullopt;
  }
  const std::optional<std::string> text = LineText(*setup.games, length);
  if (!text) {
    state.SkipWithError("the line game is too short");
    return std::nullopt;
  }
  setup.line = LineEntry(*text);
  setup.length = length;
  return setup;
}

// One pass the plain way: every game replayed to n half-moves.
int PlainPass(const Setup& setup, int n, std::vector<char>& buffer) {
  zenthor::ChessGame& game = Model();
  const zenthor::ReplayPosition lineAt = zenthor::BoardAtHalfMove(game, setup.line, n);
  int matches = 0;
  for (int i = 1; i <= setup.games->Count(); ++i) {
    const zenthor::ReplayPosition at = zenthor::BoardAfter(game, setup.games->Game(i), n, &buffer);
    if (at.ok && at.count == n && at.board == lineAt.board) ++matches;
  }
  return matches;
}

int FastPasses(const Setup& setup, int lowest) {
  zenthor::PositionMatcher matcher(Model(), *setup.games, setup.line, setup.length, lowest < setup.length);
  int matches = 0;
  for (int n = setup.length; n >= lowest; --n) {
    for (int i = 1; i <= setup.games->Count(); ++i) matches += matcher.Examine(i, n).matches ? 1 : 0;
  }
  return matches;
}

void BM_PlainPass(benchmark::State& state) {
  const std::optional<Setup> setup = Prepare(state);
  if (!setup) return;
  std::vector<char> buffer;
  int matches = 0;
  for (auto _ : state) matches = PlainPass(*setup, setup->length, buffer);
  state.counters["matches"] = matches;
}

void BM_FastPass(benchmark::State& state) {
  const std::optional<Setup> setup = Prepare(state);
  if (!setup) return;
  int matches = 0;
  for (auto _ : state) matches = FastPasses(*setup, setup->length);
  state.counters["matches"] = matches;
}

void BM_PlainStepping(benchmark::State& state) {
  const std::optional<Setup> setup = Prepare(state);
  if (!setup) return;
  std::vector<char> buffer;
  int matches = 0;
  for (auto _ : state) {
    matches = 0;
    for (int n = setup->length; n >= 1; --n) matches += PlainPass(*setup, n, buffer);
  }
  state.counters["matches"] = matches;
}

void BM_FastStepping(benchmark::State& state) {
  const std::optional<Setup> setup = Prepare(state);
  if (!setup) return;
  int matches = 0;
  for (auto _ : state) matches = FastPasses(*setup, 1);
  state.counters["matches"] = matches;
}

void BM_PgnExtract(benchmark::State& state) {
  const std::optional<Setup> setup = Prepare(state);
  if (!setup) return;
  if (::access(kPgnExtract, X_OK) != 0) {
    state.SkipWithError("pgn-extract is not installed");
    return;
  }
  char folder[] = "/tmp/zenthor-position-bench-XXXXXX";
  if (::mkdtemp(folder) == nullptr) std::abort();
  const std::string lineFile = std::string(folder) + "/line.txt";
  std::ofstream(lineFile) << *LineText(*setup->games, setup->length) << "\n";
  std::vector<std::string> argv = {kPgnExtract, "-s", "--quiet", "-x" + lineFile, "-o/dev/null",
                                   CorpusPath(static_cast<std::size_t>(state.range(0)))};
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, kPgnExtract, &actions, nullptr, pointers.data(), environ) != 0) {
      state.SkipWithError("pgn-extract could not be started");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
  ::unlink(lineFile.c_str());
  ::rmdir(folder);
}

void Lines(benchmark::internal::Benchmark* b) {
  for (int file = 0; file < static_cast<int>(std::size(kFiles)); ++file) {
    for (const int length : {10, 40}) b->Args({file, length});
  }
}

BENCHMARK(BM_PgnExtract)->Apply(Lines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainPass)->Apply(Lines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FastPass)->Apply(Lines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainStepping)->Apply(Lines)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FastStepping)->Apply(Lines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
