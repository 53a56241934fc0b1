// Shows a fixed game through the viewer library, for tests and measurements.
//
//   viewer_demo [--long] [--last N] [--calls N]
//
// The game is 1.e4 Nf6 2.e5 d5 3.exd6 exd6 4.Nf3 Be7 5.Bc4 O-O 6.O-O (boards
// 0 to 11); --long shows 400 half-moves of knight moves instead, --last N cuts
// the list to boards 0 to N, and --calls N shows it N times. After each call
// the result is printed as "PASSBOARDS returned R".
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/viewer/sample_game.h"
#include "viewer/boardlist.h"

int main(int argc, char** argv) {
  using namespace zenthor::viewer::testing;
  bool longGame = false;
  int last = -1;
  int calls = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--long") {
      longGame = true;
    } else if (arg == "--last" && i + 1 < argc) {
      last = std::atoi(argv[++i]);
    } else if (arg == "--calls" && i + 1 < argc) {
      calls = std::atoi(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: viewer_demo [--long] [--last N] [--calls N]\n");
      return 2;
    }
  }
  static zenthor::BoardList list = longGame ? LongGame() : SampleGame();
  if (last >= 0) list.lastIndex = static_cast<std::int16_t>(last);
  for (int call = 0; call < calls; ++call) {
    const int result = PASSBOARDS(&list);
    std::printf("PASSBOARDS returned %d\n", result);
    std::fflush(stdout);
  }
  return 0;
}
