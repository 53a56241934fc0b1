// The command "f" over each 4000-game collection of the varied corpora, with
// a plain string and with a three-keyword expression, beside "grep -c -i" with
// the same string on the same file, all in one run:
//   find_games_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
// The collections are read from the folder ZENTHOR_CORPORA names, by default
// ../shared/corpora beside the source folder. The console output of the command goes to /dev/null while it is timed. The
// counter allocs_per_game is the heap allocations of one search divided by
// the games searched; the few matches' summary lines are the only ones made
// per game.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/common/heap_allocations.h"
#include "bench/common/varied_corpora.h"
#include "collection/collection_loader.h"
#include "search/find_games.h"

extern char** environ;

namespace {

const char* const kFiles[] = {"random-strict-4000.pgn", "random-loose-4000.txt", "random-sloppy-4000.pgn"};
constexpr const char* kString = "brandt";
constexpr const char* kExpression = "<brandt> <<1-0>,<1/2>>";
constexpr const char* kNowhere = "zzqzz";  // in no game: shows that testing a game allocates nothing

std::string CorpusPath(std::size_t file) { return zenthor::bench::VariedCorpusPath(kFiles[file]); }

// The loaded collection, or nothing when the file does not load.
const zenthor::GameIndex* Collection(std::size_t file) {
  static zenthor::GameIndex indexes[std::size(kFiles)];
  zenthor::GameIndex& index = indexes[file];
  std::string message;
  if (index.Count() == 0 && !zenthor::IndexCollection(CorpusPath(file), message, index)) return nullptr;
  return &index;
}

// Standard output on /dev/null for the life of the object.
class QuietConsole {
 public:
  QuietConsole() {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, STDOUT_FILENO);
    ::close(null);
  }
  ~QuietConsole() {
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  QuietConsole(const QuietConsole&) = delete;
  QuietConsole& operator=(const QuietConsole&) = delete;

 private:
  int saved_ = -1;
};

// "f" with the find string on the command line, or "f" with the expression
// typed at its prompt (read from a pipe refilled before each search).
void RunFind(benchmark::State& state, bool expression, const char* findString = kString) {
  const std::size_t file = static_cast<std::size_t>(state.range(0));
  state.SetLabel(kFiles[file]);
  if (Collection(file) == nullptr) {
    state.SkipWithError(("no collection " + CorpusPath(file) + " (set ZENTHOR_CORPORA)").c_str());
    return;
  }
  const zenthor::GameIndex& games = *Collection(file);
  long allocated = 0;
  {
    QuietConsole quiet;
    const std::string line = expression ? "f" : std::string("f ") + findString;
    const std::string typed = std::string(kExpression) + "\n";
    for (auto _ : state) {
      state.PauseTiming();
      int pipeEnds[2];
      if (expression) {
        if (::pipe(pipeEnds) != 0 || ::write(pipeEnds[1], typed.data(), typed.size()) < 0) std::abort();
        ::close(pipeEnds[1]);
      }
      const int savedIn = expression ? ::dup(STDIN_FILENO) : -1;
      if (expression) ::dup2(pipeEnds[0], STDIN_FILENO);
      const long before = zenthor::bench::HeapAllocations();
      state.ResumeTiming();
      bool noteDue = false;
      zenthor::FindGames(games, line, noteDue);
      state.PauseTiming();
      allocated += zenthor::bench::HeapAllocations() - before;
      if (expression) {
        ::dup2(savedIn, STDIN_FILENO);
        ::close(savedIn);
        ::close(pipeEnds[0]);
      }
      state.ResumeTiming();
    }
  }
  state.counters["allocs_per_game"] =
      static_cast<double>(allocated) / static_cast<double>(state.iterations()) / games.Count();
  state.counters["games"] = games.Count();
}

void BM_FindString(benchmark::State& state) { RunFind(state, false); }
void BM_FindExpression(benchmark::State& state) { RunFind(state, true); }
void BM_FindNowhere(benchmark::State& state) { RunFind(state, false, kNowhere); }

void BM_GrepCountIgnoreCase(benchmark::State& state) {
  const std::size_t file = static_cast<std::size_t>(state.range(0));
  state.SetLabel(kFiles[file]);
  if (::access(CorpusPath(file).c_str(), R_OK) != 0) {
    state.SkipWithError(("no collection " + CorpusPath(file) + " (set ZENTHOR_CORPORA)").c_str());
    return;
  }
  std::vector<std::string> argv = {"grep", "-c", "-i", kString, CorpusPath(file)};
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawnp(&pid, "grep", &actions, nullptr, pointers.data(), environ) != 0) {
      state.SkipWithError("grep could not be started");
      break;
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
  }
  posix_spawn_file_actions_destroy(&actions);
}

BENCHMARK(BM_GrepCountIgnoreCase)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindString)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindExpression)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindNowhere)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
