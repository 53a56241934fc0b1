// Writes a collection of random legal games:
//   make_million_collection <output file> [games (1000000)] [seed (1)]
// The same games and seed always give the same bytes.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench/million/random_games.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: make_million_collection <output file> [games] [seed]\n";
    return 2;
  }
  const long games = argc > 2 ? std::atol(argv[2]) : 1000000;
  const auto seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1ULL;
  std::FILE* file = std::fopen(argv[1], "wb");
  if (file == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  zenthor::bench::RandomGameWriter writer(seed);
  std::string chunk;
  for (long n = 1; n <= games; ++n) {
    writer.AppendGame(chunk);
    if (chunk.size() >= (std::size_t{1} << 20) || n == games) {
      if (std::fwrite(chunk.data(), 1, chunk.size(), file) != chunk.size()) {
        std::perror(argv[1]);
        return 1;
      }
      chunk.clear();
    }
  }
  if (std::fclose(file) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
