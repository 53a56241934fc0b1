// The ICCF save checked against an independent chess library: games of the
// varied collections beside the checkout are shown, another game is replayed
// in the same chess model, and the shown game is saved with the "u" command
// as a user would. Every numeric move of the written file (castling as the
// king's move, promotions with their piece digit) is compared with the one
// the library computed, as are the header part and the result line.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "collection/collection_loader.h"
#include "display/show_game.h"
#include "interpreter/replay_services.h"
#include "output/iccf_save.h"
#include "shell/cycle_storage.h"
#include "tests/support/console_capture.h"
#include "tests/support/corpus_answers.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::CorpusTest;
using testing_support::FaultList;
using testing_support::GzipLines;
using testing_support::JsonStringArray;
using testing_support::kCorpora;
using testing_support::TempFolder;

// Every seventh game, and the games that stop at a move the reader refuses.
constexpr int kStride = 7;

struct Expected {
  std::vector<std::string> san;
  std::vector<std::string> iccf;
};

std::vector<Expected> ReadExpected(const std::filesystem::path& file) {
  std::vector<Expected> expected;
  for (const std::string& line : GzipLines(file.c_str())) {
    expected.push_back({JsonStringArray(line, "san"), JsonStringArray(line, "iccf")});
  }
  return expected;
}

// What one saved file holds: the lines before the first move line, the
// moves (short algebraic and braced numeric) in order, and the last line.
struct SavedGame {
  std::string header;
  std::vector<std::string> san;
  std::vector<std::string> iccf;
  std::string result;
  std::string fault;
};

// Reads one "12.exd8Q+ {57481}" or "12...Rxd8 {1848}" half of a move line.
bool ReadHalf(std::string_view half, const std::string& prefix, SavedGame& saved) {
  if (!half.starts_with(prefix)) return false;
  half.remove_prefix(prefix.size());
  const auto blank = half.find(" {");
  if (blank == std::string_view::npos || !half.ends_with('}')) return false;
  saved.san.emplace_back(half.substr(0, blank));
  saved.iccf.emplace_back(half.substr(blank + 2, half.size() - blank - 3));
  return true;
}

SavedGame ReadSaved(const std::string& bytes) {
  SavedGame saved;
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < bytes.size();) {
    const auto end = bytes.find("\r\n", at);
    if (end == std::string::npos) {
      saved.fault = "a line without CR LF";
      return saved;
    }
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  std::size_t i = 0;
  while (i < lines.size() && !(lines[i].starts_with("1.") && lines[i].find(" {") != std::string::npos)) {
    saved.header += lines[i] + "\n";
    ++i;
  }
  for (int number = 1; i + 1 < lines.size(); ++i, ++number) {
    const std::string& line = lines[i];
    const auto tab = line.find('\t');
    const std::string n = std::to_string(number);
    const bool whiteOk = ReadHalf(std::string_view(line).substr(0, tab), n + ".", saved);
    const bool blackOk = tab == std::string::npos || ReadHalf(std::string_view(line).substr(tab + 1), n + "...", saved);
    if (!whiteOk || !blackOk) {
      saved.fault = "bad move line '" + line + "'";
      return saved;
    }
  }
  if (i < lines.size()) saved.result = lines[i];
  return saved;
}

// The header part as the save writes it: an empty line, the stored text up
// to move 1 with its line ends, and one more line end.
std::string ExpectedHeader(const GameEntry& entry) {
  std::string header = "\n";
  for (const char c : entry.text.View().substr(0, entry.moveStart)) header += c == '\r' ? '\n' : c;
  return header + "\n";
}

std::string ExpectedResult(const GameEntry& entry) {
  switch (entry.result) {
    case GameResult::kWhiteWon: return "1-0";
    case GameResult::kBlackWon: return "0-1";
    default: return entry.text.View().starts_with('[') ? "1/2-1/2" : "1/2";
  }
}

struct Tally : FaultList {
  int saved = 0;
  int halfMoves = 0;
  int promotions = 0;  // numeric moves of five digits
  int castlings = 0;
};

// Game numbers that stop at a refused move, with the half-moves played.
using KnownStops = std::map<int, int>;

Tally SaveCollection(const std::string& collection, const std::vector<Expected>& expected, const KnownStops& stops) {
  Tally tally;
  GameIndex games;
  std::string message;
  if (!IndexCollection((kCorpora / collection).string(), message, games)) {
    tally.Fault(0, "not loaded: " + message);
    return tally;
  }
  CycleStorage cycle;
  const ShowGameStorage storage{*cycle.game, *cycle.tokens, *cycle.boards, *cycle.shownMoves};
  TempFolder folder;
  for (int n = 1; n <= games.Count() && n <= static_cast<int>(expected.size()); ++n) {
    const auto stop = stops.find(n);
    if ((n - 1) % kStride != 0 && stop == stops.end()) continue;
    const GameEntry& entry = games.Game(n);
    const Expected& want = expected[static_cast<std::size_t>(n - 1)];
    ReplayForShowing(entry, storage);
    // Another game replayed afterwards (as position search and diagrams do)
    // must not change what is saved.
    BoardAfter(*cycle.game, games.Game(n % games.Count() + 1), MaxHalfMoves);
    std::filesystem::remove("iccf.txt");
    std::string saveFileName = "GamesZ7.txt";
    std::string console;
    {
      ConsoleCapture capture("iccf\n");
      SaveGameIccf(games, n, cycle.shownMoves->Moves(), saveFileName);
      console = capture.Output();
    }
    ++tally.saved;
    if (console != "\n     The default file name is > GamesZ7.txt\n Press Enter or type new name > \n iccf.txt written\n") {
      tally.Fault(n, "console '" + console + "'");
    }
    const SavedGame saved = ReadSaved(TempFolder::Read("iccf.txt"));
    if (!saved.fault.empty()) {
      tally.Fault(n, saved.fault);
      continue;
    }
    const std::size_t plies = stop == stops.end() ? want.iccf.size() : static_cast<std::size_t>(stop->second);
    if (saved.iccf.size() != plies) {
      tally.Fault(n, std::to_string(saved.iccf.size()) + " moves written, " + std::to_string(plies) + " expected");
      continue;
    }
    if (saved.header != ExpectedHeader(entry)) tally.Fault(n, "header '" + saved.header + "'");
    if (saved.result != ExpectedResult(entry)) tally.Fault(n, "result '" + saved.result + "'");
    for (std::size_t k = 0; k < plies; ++k) {
      const std::string& numeric = saved.iccf[k];
      if (numeric != want.iccf[k]) {
        tally.Fault(n, "half-move " + std::to_string(k + 1) + " {" + numeric + "}, expected {" + want.iccf[k] + "}");
      }
      ++tally.halfMoves;
      if (numeric.size() == 5) ++tally.promotions;
      if (want.san[k].starts_with("O-O")) ++tally.castlings;
    }
  }
  return tally;
}

class IccfCorpus : public CorpusTest {
 protected:
  static void Check(const std::string& collection, const char* expectedFile, const KnownStops& stops) {
    const std::vector<Expected> expected = ReadExpected(kCorpora / expectedFile);
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(MaxGames)) << expectedFile;
    const Tally tally = SaveCollection(collection, expected, stops);
    EXPECT_TRUE(tally.faults.empty()) << collection << ":\n" << tally.Joined();
    EXPECT_GE(tally.saved, MaxGames / kStride) << collection;
    // The sample must hold what the numeric form treats apart.
    EXPECT_GE(tally.promotions, 50) << collection;
    EXPECT_GE(tally.castlings, 100) << collection;
  }
};

// Games that stop at a move the reader refuses ("Bad move"): the save writes
// the moves before it.
const KnownStops kStrictStops = {{79, 169}, {488, 110}, {645, 279}, {1767, 279}, {1935, 153}, {3220, 88}};
const KnownStops kSloppyStops = {{2602, 124}, {1130, 64}, {1373, 57}, {1790, 38}, {1851, 58},
                                 {1992, 59},  {2066, 64}, {2403, 52}, {2814, 147}};

TEST_F(IccfCorpus, StrictGamesSavedWithTheIndependentNumericMoves) {
  Check("random-strict-4000.pgn", "expected-strict.jsonl.gz", kStrictStops);
}

TEST_F(IccfCorpus, LooseGamesSavedWithTheIndependentNumericMoves) {
  Check("random-loose-4000.txt", "expected-strict.jsonl.gz", kStrictStops);
}

TEST_F(IccfCorpus, SloppyGamesSavedWithTheIndependentNumericMoves) {
  Check("random-sloppy-4000.pgn", "expected-sloppy.jsonl.gz", kSloppyStops);
}

}  // namespace
}  // namespace zenthor
