// Writes the benchmark collection: make_bench_collection <sample collection> <output file>.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "bench/collection/collection_generator.h"
#include "bench/collection/collection_sizes.h"

// Reads the sample collection named first and takes its move texts. An empty result ends with
// status 1, and a wrong argument count ends with status 2. Otherwise it writes the generated
// kBenchGames-game collection to the second name and returns 0, without checking whether either
// file opened.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: make_bench_collection <sample collection> <output file>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  std::stringstream sample;
  sample << in.rdbuf();
  const auto moveTexts = zenthor::bench::MoveTextsOf(sample.str());
  if (moveTexts.empty()) {
    std::cerr << "no games in " << argv[1] << "\n";
    return 1;
  }
  std::ofstream(argv[2], std::ios::binary)
      << zenthor::bench::GenerateCollection(moveTexts, zenthor::bench::kBenchGames, zenthor::bench::kBenchBytes);
  return 0;
}
