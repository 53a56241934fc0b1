// Loading a 4000-game collection of about 12 MB: the loader alone, and the
// whole program from start-up to its first prompt (with its peak memory),
// beside "wc -l" on the same file.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

#include "bench/collection/collection_generator.h"
#include "bench/collection/collection_sizes.h"
#include "collection/collection_loader.h"

extern char** environ;

namespace {

const std::string& BenchFile() {
  static const std::string path = [] {
    std::ifstream in(ZENTHOR_SAMPLE_COLLECTION, std::ios::binary);
    std::stringstream sample;
    sample << in.rdbuf();
    const std::string file = (std::filesystem::temp_directory_path() / "zenthor-bench-collection.pgn").string();
    std::ofstream(file, std::ios::binary) << zenthor::bench::GenerateCollection(
        zenthor::bench::MoveTextsOf(sample.str()), zenthor::bench::kBenchGames, zenthor::bench::kBenchBytes);
    return file;
  }();
  return path;
}

double FileBytes() { return static_cast<double>(std::filesystem::file_size(BenchFile())); }

void BM_IndexCollection(benchmark::State& state) {
  zenthor::GameIndex index;
  std::string message;
  for (auto _ : state) {
    if (!zenthor::IndexCollection(BenchFile(), message, index)) state.SkipWithError(message.c_str());
    benchmark::DoNotOptimize(index.Count());
  }
  state.counters["games"] = index.Count();
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * static_cast<int64_t>(FileBytes())));
}
BENCHMARK(BM_IndexCollection)->Unit(benchmark::kMillisecond);

// Runs argv with standard input and output on /dev/null; returns the child's
// peak resident memory in kB.
long RunChild(std::vector<std::string> argv) {
  std::vector<char*> pointers;
  for (std::string& a : argv) pointers.push_back(a.data());
  pointers.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  long peak = -1;
  if (posix_spawnp(&pid, pointers[0], &actions, nullptr, pointers.data(), environ) == 0) {
    int status = 0;
    struct rusage usage {};
    wait4(pid, &status, 0, &usage);
    peak = usage.ru_maxrss;
  }
  posix_spawn_file_actions_destroy(&actions);
  return peak;
}

// The program ends at its first prompt when standard input is empty, as when
// the console is closed there: the time is start-up, loading and the prompt.
void BM_ProgramToFirstPrompt(benchmark::State& state) {
  long peak = 0;
  for (auto _ : state) peak = RunChild({ZENTHOR_PROGRAM, BenchFile()});
  state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
  state.counters["file_MB"] = FileBytes() / (1024.0 * 1024.0);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * static_cast<int64_t>(FileBytes())));
}
BENCHMARK(BM_ProgramToFirstPrompt)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WcLines(benchmark::State& state) {
  for (auto _ : state) RunChild({"wc", "-l", BenchFile()});
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * static_cast<int64_t>(FileBytes())));
}
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
