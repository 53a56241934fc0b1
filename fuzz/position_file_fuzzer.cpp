// Arbitrary bytes as a position file of the position search and as a file
// handed back by the Waxman program.
//
// Checked for every input: the Waxman conversion gives a text that ends with
// the draw result and stays within its size; reading the position file (the
// bytes as they are, or their converted copy) gives a line of 0 to 400
// half-moves; the Next display stays a short string; and the matcher, which
// replays each game once, tells for every game and pass what replaying the
// game to that pass tells. Nothing may reach an internal error.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/waxman.h"
#include "interpreter/replay_services.h"
#include "search/next_display.h"
#include "search/position_file.h"
#include "search/position_matcher.h"

namespace {

constexpr const char* kLineFile = "line.pos";
constexpr std::size_t kMaxConverted = 5000 + 17 + 3;
// Passes checked against the plain replays: all of a short line, the ends of
// a long one (the plain way costs a replay per game and pass).
constexpr int kAllPassesUpTo = 40;

char scratchFolder[] = "/tmp/zenthor-position-fuzz-XXXXXX";

void RemoveScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(scratchFolder, ignored);
}

// The console goes nowhere, the files to a scratch folder of their own.
void SetUpOnce() {
  static bool done = false;
  if (done) return;
  done = true;
  if (::mkdtemp(scratchFolder) == nullptr || ::chdir(scratchFolder) != 0) std::abort();
  std::atexit(RemoveScratchFolder);
  if (std::freopen("/dev/null", "w", stdout) == nullptr) std::abort();
}

void WriteBytes(const char* name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

zenthor::GameEntry EntryOf(const char* moves) {
  zenthor::GameEntry entry{std::string(moves) + " 1-0", 0, 0, zenthor::GameResult::kWhiteWon};
  entry.moveLength = static_cast<std::int32_t>(std::string_view(moves).size());
  return entry;
}

void CheckPass(zenthor::ChessGame& game, zenthor::PositionMatcher& matcher, const zenthor::GameIndex& games,
               const zenthor::PositionLine& line, int n, std::vector<char>& buffer) {
  const zenthor::ReplayPosition lineAt = zenthor::BoardAtHalfMove(game, line.entry, n);
  for (int i = 1; i <= games.Count(); ++i) {
    const zenthor::GameAtHalfMove fast = matcher.Examine(i, n);
    const zenthor::ReplayPosition plain = zenthor::BoardAfter(game, games.Game(i), n, &buffer);
    const bool plainMatch = plain.ok && lineAt.ok && plain.count == n && plain.board == lineAt.board;
    if (fast.skipped != !plain.ok || fast.matches != plainMatch) std::abort();
    if (fast.skipped && fast.message != plain.message) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 6000) return -1;
  SetUpOnce();
  static zenthor::ErrorReporter reporter;
  static zenthor::ChessGame game(reporter);
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);

  if (const auto converted = zenthor::ConvertedWaxmanText(bytes)) {
    if (converted->size() > kMaxConverted || !converted->ends_with("1/2")) std::abort();
  }
  WriteBytes(zenthor::kWaxmanFileName, bytes);
  const bool fromWaxman = zenthor::ConvertWaxmanPosition(zenthor::kWaxmanFileName) && size > 0 && (data[0] & 1) != 0;
  WriteBytes(kLineFile, bytes);

  const std::optional<zenthor::PositionLine> line =
      zenthor::ReadPositionFile(game, fromWaxman ? zenthor::kWaxmanCopyName : kLineFile, zenthor::MaxHalfMoves,
                                zenthor::CollectionLimits{});
  if (!line) return 0;
  if (line->length < 0 || line->length > zenthor::MaxHalfMoves) std::abort();

  if (const auto text = zenthor::TextUpToHalfMove(game, line->entry, line->length)) {
    const std::string marked = zenthor::MarkLineText(*text);
    for (int b = 0; b <= 130; ++b) {
      if (zenthor::NextDisplay(marked, b).size() > 255) std::abort();
    }
  }

  zenthor::GameIndex games;
  games.Add(line->entry);
  games.Add(EntryOf("1.e4 e5 2.Nf3 Nc6 3.Bb5 a6"));
  games.Add(EntryOf("1.Nf3 Nc6 2.e4 e5 3.Bb5 Nf6"));
  games.Add(EntryOf("1.e4 d5 2.e5 f5 3.exf6"));
  zenthor::PositionMatcher matcher(game, games, line->entry, line->length);
  std::vector<char> buffer;
  for (int n = line->length; n >= 0; --n) {
    if (n > kAllPassesUpTo && n < line->length - 3) continue;
    CheckPass(game, matcher, games, *line, n, buffer);
  }
  return 0;
}
