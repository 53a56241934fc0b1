// The whole-process replay of a collection file, for timing beside other
// programs that read the same file: loads it as the program does, replays
// every game through the replay service the commands use (BoardAfter), and
// prints the games, the half-moves played and the games that stopped at a
// move that could not be played.
//   zenthor_replay_file FILE
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "collection/collection_loader.h"
#include "interpreter/replay_services.h"

int main(int argc, char** argv) {
  using namespace zenthor;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  auto games = std::make_unique<GameIndex>();
  std::string message;
  if (!IndexCollection(argv[1], message, *games)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], message.c_str());
    return 1;
  }
  ErrorReporter reporter;
  ChessGame game(reporter);
  std::vector<char> buffer;
  long halfMoves = 0;
  int stopped = 0;
  for (int n = 1; n <= games->Count(); ++n) {
    const ReplayPosition after = BoardAfter(game, games->Game(n), MaxHalfMoves, &buffer);
    halfMoves += game.halfMovesPlayed();
    if (!after.ok) ++stopped;
  }
  std::printf("%d games, %ld half-moves, %d stopped at a bad move\n", games->Count(), halfMoves, stopped);
  return 0;
}
