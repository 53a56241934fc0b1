// Every game of the varied collections beside the checkout (random legal games
// in strict, loose and sloppy spellings) replayed by the game display and by
// the replay services, each final position and half-move count compared with
// the ones an independent chess library computed. The few moves that a reader
// trying at most two candidates cannot play are counted apart, each with the
// report it must give.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "collection/collection_loader.h"
#include "display/show_game.h"
#include "interpreter/replay_services.h"
#include "shell/cycle_storage.h"
#include "tests/support/corpus_answers.h"

namespace zenthor {
namespace {

using testing_support::CorpusTest;
using testing_support::FaultList;
using testing_support::GzipLines;
using testing_support::JsonField;
using testing_support::kCorpora;

// Every game in the plain build; under the sanitizers, which run the replay
// many times slower, every fifth game and the games with a known report.
#ifdef ZENTHOR_CORPUS_STRIDE
constexpr int kStride = ZENTHOR_CORPUS_STRIDE;
#else
constexpr int kStride = 1;
#endif

struct Expected {
  int plies = 0;
  std::string board;  // a1 b1 ... h8: "PNBRQK" white, "pnbrqk" black, "." empty
};

// Game n's expected result at element n - 1.
std::vector<Expected> ReadExpected(const std::filesystem::path& file) {
  std::vector<Expected> expected;
  for (const std::string& line : GzipLines(file.c_str())) {
    Expected e;
    e.plies = std::atoi(std::string(JsonField(line, "plies")).c_str());
    std::string_view board = JsonField(line, "final_board");
    if (board.size() >= 2) board = board.substr(1, board.size() - 2);
    e.board = board;
    expected.push_back(std::move(e));
  }
  return expected;
}

std::string BoardText(const Board& board) {
  std::string text;
  for (const Square& square : board) {
    char letter = ".pnbrqk"[square.piece <= kKing ? square.piece : 0];
    if (square.colour == kWhite && letter != '.') letter = static_cast<char>(letter - 'a' + 'A');
    text += letter;
  }
  return text;
}

// Game number -> the report its replay must end with.
using KnownReports = std::map<int, std::string>;

// Moves whose hint names a file (rank) that two of the candidates share: the
// reader refuses them (code 27) and never tries a third candidate. Written
// with both squares ('Rf5-c5' for 46...Rfc5 of game 1820, 'Ne3-c4' for
// 127.Nec4 of game 3402) they play, as the from-rank is tried next.
const KnownReports kStrictReports = {
    {79, "Bad move: (85...Ncb3)"},   {488, "Bad move: (56.Nbc4)"},   {645, "Bad move: (140...Nab2)"},
    {1767, "Bad move: (140...Nge4+)"}, {1935, "Bad move: (77...Rbc4)"}, {3220, "Bad move: (45.Rfe6)"},
};
const KnownReports kSloppyReports = {
    {2602, "Bad move: (63.N3d5)"},
    // Mates written "++" that the shallow mate test does not see, because it
    // ignores pins: the piece that could take the checker or block is pinned
    // (code 26).
    {1130, "Bad move: (33.h7xg8Q++)"},
    {1373, "Bad move: (29...Nxc3++!)"},
    {1790, "Bad move: (20.Nd6++)"},
    {1851, "Bad move: (30.Qbb3++)"},
    {1992, "Bad move: (30...Rc3-e3++)"},
    {2066, "Bad move: (33.e4-e8++)"},
    {2403, "Bad move: (27.Nd6++)"},
    {2814, "Bad move: (74...Rh7-h4++)"},
};

struct Tally : FaultList {
  int replayed = 0;
  int played = 0;  // games replayed to their end with the expected position
  int apart = 0;   // games that stopped with their known report
};

// Replays every game of the collection both ways and compares the outcome.
Tally ReplayCollection(const std::string& collection, const std::vector<Expected>& expected,
                       const KnownReports& known) {
  Tally tally;
  GameIndex games;
  std::string message;
  if (!IndexCollection((kCorpora / collection).string(), message, games)) {
    tally.Fault(0, "not loaded: " + message);
    return tally;
  }
  if (games.Count() != static_cast<int>(expected.size())) {
    tally.Fault(0, std::to_string(games.Count()) + " games, " + std::to_string(expected.size()) + " expected");
    return tally;
  }
  CycleStorage cycle;
  const ShowGameStorage storage{*cycle.game, *cycle.tokens, *cycle.boards, *cycle.shownMoves};
  Board board{};
  for (int n = 1; n <= games.Count(); ++n) {
    const GameEntry& entry = games.Game(n);
    const Expected& want = expected[static_cast<std::size_t>(n - 1)];
    const auto report = known.find(n);
    if ((n - 1) % kStride != 0 && report == known.end()) continue;
    ++tally.replayed;
    const std::string wantReport = report == known.end() ? "" : report->second;

    const std::string shown = ReplayForShowing(entry, storage);
    cycle.game->ExportBoard(board, true);
    if (shown != wantReport) tally.Fault(n, "display: '" + shown + "'");
    const ReplayPosition after = BoardAfter(*cycle.game, entry, MaxHalfMoves);
    if (after.message != wantReport) tally.Fault(n, "replay: '" + after.message + "'");
    const HalfMoveCount count = CountHalfMoves(*cycle.game, entry);
    if (count.message != wantReport) tally.Fault(n, "count: '" + count.message + "'");
    if (!wantReport.empty()) {
      ++tally.apart;
      continue;
    }
    if (cycle.boards->lastIndex != want.plies || BoardText(board) != want.board) {
      tally.Fault(n, "display: " + std::to_string(cycle.boards->lastIndex) + " half-moves, " + BoardText(board));
    } else if (after.count != want.plies || BoardText(after.board) != want.board) {
      tally.Fault(n, "replay: " + std::to_string(after.count) + " half-moves, " + BoardText(after.board));
    } else if (count.count != want.plies) {
      tally.Fault(n, "count: " + std::to_string(count.count) + " half-moves");
    } else {
      ++tally.played;
    }
  }
  return tally;
}

class CorpusReplay : public CorpusTest {
 protected:
  static void Check(const std::string& collection, const char* expectedFile, const KnownReports& known) {
    const std::vector<Expected> expected = ReadExpected(kCorpora / expectedFile);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(MaxGames)) << expectedFile;
    const Tally tally = ReplayCollection(collection, expected, known);
    EXPECT_TRUE(tally.faults.empty()) << collection << ":\n" << tally.Joined();
    EXPECT_GE(tally.replayed, MaxGames / kStride) << collection;
    EXPECT_EQ(tally.played + tally.apart, tally.replayed) << collection;
    EXPECT_EQ(tally.apart, static_cast<int>(known.size())) << collection;
  }
};

TEST_F(CorpusReplay, StrictGamesReachTheIndependentFinalPositions) {
  Check("random-strict-4000.pgn", "expected-strict.jsonl.gz", kStrictReports);
}

TEST_F(CorpusReplay, LooseGamesReachTheIndependentFinalPositions) {
  Check("random-loose-4000.txt", "expected-strict.jsonl.gz", kStrictReports);
}

TEST_F(CorpusReplay, SloppyGamesReachTheIndependentFinalPositions) {
  Check("random-sloppy-4000.pgn", "expected-sloppy.jsonl.gz", kSloppyReports);
}

}  // namespace
}  // namespace zenthor
