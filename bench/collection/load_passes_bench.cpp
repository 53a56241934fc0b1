// What each wide pass of the loader gains over its narrower ones: the line
// end search (one byte or 16 at a time) and the stored form of a line (one
// character, 16 or 32 at a time), each pass alone over every line of a file,
// and the whole load (reading the file, splitting it into games, gathering their
// stored texts) with every pairing of the two, on the varied 4000-game
// collections and on a large collection of random games (about 118 MB):
//   load_passes_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The large collection is the file ZENTHOR_LARGE_COLLECTION names, else it is
// made once (100000 games, seed 1) in the temporary folder. Passes the
// processor cannot run are left out.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/varied_corpora.h"
#include "bench/million/random_games.h"
#include "collection/game_reader.h"
#include "collection/stored_line.h"
#include "platform/line_ends.h"
#include "platform/text_file.h"

namespace {

using zenthor::StoredLinePass;
using zenthor::platform::LineEndFinder;

std::string LargeCollection() {
  if (const char* named = std::getenv("ZENTHOR_LARGE_COLLECTION")) return named;
  const std::string path = (std::filesystem::temp_directory_path() / "zenthor-bench-100000-games-seed-1.pgn").string();
  if (!std::filesystem::exists(path)) {
    const std::string part = path + ".part";
    std::ofstream out(part, std::ios::binary);
    zenthor::bench::RandomGameWriter writer(1);
    std::string chunk;
    for (int n = 1; n <= 100000; ++n) {
      writer.AppendGame(chunk);
      if (chunk.size() > (1U << 20)) {
        out << chunk;
        chunk.clear();
      }
    }
    out << chunk;
    out.close();
    std::filesystem::rename(part, path);
  }
  return path;
}

struct Collection {
  std::string name;
  std::string path;
  std::string bytes;                   // the file, followed by readable slack
  std::vector<std::string_view> lines;  // its lines without line ends
};

Collection Load(std::string name, std::string path) {
  Collection c{std::move(name), std::move(path), {}, {}};
  std::ifstream in(c.path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  c.bytes = text.str();
  const std::size_t size = c.bytes.size();
  c.bytes.append(zenthor::platform::kLineReadSlack, '\0');
  for (std::size_t at = 0; at < size;) {
    std::size_t end = zenthor::platform::FindLineEndBytewise(c.bytes.data(), at, size);
    c.lines.emplace_back(c.bytes.data() + at, end - at);
    if (end < size && c.bytes[end] == '\r' && end + 1 < size && c.bytes[end + 1] == '\n') ++end;
    at = end + 1;
  }
  return c;
}

void LineEnds(benchmark::State& state, const Collection* c, LineEndFinder find) {
  const std::size_t size = c->bytes.size() - zenthor::platform::kLineReadSlack;
  std::size_t lines = 0;
  for (auto _ : state) {
    lines = 0;
    for (std::size_t at = 0; at < size; ++lines) at = find(c->bytes.data(), at, size) + 1;
    benchmark::DoNotOptimize(lines);
  }
  state.counters["lines"] = static_cast<double>(lines);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void StoredLines(benchmark::State& state, const Collection* c, StoredLinePass append) {
  std::vector<char> out(1 << 20);
  const std::size_t flushAt = out.size() - zenthor::platform::kMaxTextLine - 2 * zenthor::kStoredLineSlack;
  for (auto _ : state) {
    std::size_t length = 0;
    for (const std::string_view line : c->lines) {
      if (length > flushAt) length = 0;
      benchmark::DoNotOptimize(append(line, out.data(), length));
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (c->bytes.size() - zenthor::platform::kLineReadSlack)));
}

void WholeLoad(benchmark::State& state, const Collection* c, LineEndFinder find, StoredLinePass append) {
  int games = 0;
  for (auto _ : state) {
    zenthor::platform::TextFileReader file(find);
    if (!file.Open(c->path)) {
      state.SkipWithError("cannot open");
      return;
    }
    zenthor::GameTextArena texts;
    texts.Plan(file.Size() + zenthor::GameReader::GatherRoom(zenthor::MaxGameText));
    zenthor::GameReader reader(file, texts, zenthor::MaxGameText, append);
    games = 0;
    for (bool ended = false; !ended;) {
      const zenthor::ReadOutcome outcome = reader.ReadOneGame();
      ended = outcome.fileEnded;
      games += outcome.fault == zenthor::ReadFault::kNone ? 1 : 0;
    }
    benchmark::DoNotOptimize(games);
  }
  state.counters["games"] = games;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * (c->bytes.size() - zenthor::platform::kLineReadSlack)));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  static std::vector<Collection> collections;
  for (const char* file : {"random-strict-4000.pgn", "random-sloppy-4000.pgn", "random-loose-4000.txt"}) {
    const std::string path = zenthor::bench::VariedCorpusPath(file);
    if (std::filesystem::exists(path)) collections.push_back(Load(file, path));
  }
  collections.push_back(Load("large-100000", LargeCollection()));

  const std::vector<std::pair<std::string, LineEndFinder>> finders{
      {"bytewise", zenthor::platform::FindLineEndBytewise}, {"16", zenthor::platform::FindLineEnd16}};
  std::vector<std::pair<std::string, StoredLinePass>> passes{{"scalar", zenthor::AppendStoredLineScalar},
                                                             {"16", zenthor::AppendStoredLineReadAhead16}};
  if (zenthor::StoredLineAvx2Available()) passes.emplace_back("avx2", zenthor::AppendStoredLineReadAheadAvx2);

  for (const Collection& c : collections) {
    for (const auto& [name, find] : finders) {
      benchmark::RegisterBenchmark(("LineEnds/" + name + "/" + c.name).c_str(), LineEnds, &c, find)
          ->Unit(benchmark::kMillisecond);
    }
    for (const auto& [name, append] : passes) {
      benchmark::RegisterBenchmark(("StoredLine/" + name + "/" + c.name).c_str(), StoredLines, &c, append)
          ->Unit(benchmark::kMillisecond);
    }
    for (const auto& [findName, find] : finders) {
      for (const auto& [passName, append] : passes) {
        benchmark::RegisterBenchmark(("WholeLoad/" + findName + "+" + passName + "/" + c.name).c_str(), WholeLoad,
                                     &c, find, append)
            ->Unit(benchmark::kMillisecond);
      }
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
