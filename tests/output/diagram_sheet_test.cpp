#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "output/diagrams.h"
#include "base/error_reporting.h"
#include "tests/interpreter/game_entries.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::TempFolder;

// A map that draws every square as "#" (byte 163 stands in) and the white
// knight on any square as 200.
std::shared_ptr<FontMap> SmallMap() {
  auto map = std::make_shared<FontMap>();
  const char* codes[] = {"wPw", "wPb", "bPw", "bPb", "wNw", "wNb", "bNw", "bNb", "wBw", "wBb", "bBw", "bBb", "wRw",
                         "wRb", "bRw", "bRb", "wQw", "wQb", "bQw", "bQb", "wKw", "wKb", "bKw", "bKb", "xXw", "xXb"};
  for (std::size_t k = 0; k < 26; ++k) {
    map->squareCodes += codes[k];
    map->squareGlyphs[k] = codes[k][1] == 'N' && codes[k][0] == 'w' ? 200 : 163;
  }
  map->charGlyphs['N'] = 201;
  return map;
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", start);
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(DiagramSheetTest, LinesOfARowAreCutAt255Characters) {
  TempFolder folder;
  ErrorReporter reporter;
  ChessGame game{reporter};
  // Knights out and back: 20 half-moves.
  std::string moves;
  for (int m = 1; m <= 10; ++m) moves += std::to_string(m) + (m % 2 ? ".Nf3 Nf6 " : ".Ng1 Ng8 ");
  const GameEntry entry = testing::MakeEntry(moves);
  DiagramOptions options = DefaultDiagramOptions(20);
  options.hb = 18;
  options.vb = 1;
  options.sb = 80;
  options.finish = 18;
  options.figurine = true;
  FontMapSource fonts;
  fonts.LoadedFontMap = SmallMap();
  ConsoleCapture console("");
  const bool written = WriteDiagramSheet("diagram.doc", game, entry, PlanDiagrams(options), options, fonts);
  EXPECT_EQ(console.Output(), "");
  ASSERT_TRUE(written);

  const std::vector<std::string> lines = Lines(TempFolder::Read("diagram.doc"));
  ASSERT_EQ(lines.size(), 9u);
  const std::string blanks(80, ' ');
  // White's king's knight goes to f3 and back to g1; the other knight stays on b1.
  const auto rank1 = [](bool g1) { return std::string("\xA3\xC8\xA3\xA3\xA3\xA3") + (g1 ? '\xC8' : '\xA3') + '\xA3'; };
  const auto rank3 = [](bool f3) { return std::string(5, '\xA3') + (f3 ? '\xC8' : '\xA3') + "\xA3\xA3"; };
  EXPECT_EQ(lines[7], (rank1(false) + blanks + rank1(false) + blanks + rank1(true) + blanks).substr(0, 255));
  EXPECT_EQ(lines[5], (rank3(true) + blanks + rank3(true) + blanks + rank3(false) + blanks).substr(0, 255));
  EXPECT_EQ(lines[7].size(), 255u);
  // Figurine captions follow one another, each a tab and "after ".
  std::string captions;
  for (int h = 1; h <= 18; ++h) {
    const int move = (h + 1) / 2;
    const char* knight = (move % 2) != 0 ? (h % 2 ? "\xC9" "f3" : "\xC9" "f6") : (h % 2 ? "\xC9" "g1" : "\xC9" "g8");
    captions += "\tafter " + std::to_string(move) + (h % 2 ? "." : "...") + knight;
  }
  EXPECT_EQ(lines[8], captions.substr(0, 255));
}

// A caption keeps the move number and its periods whole: '10...Bxc3' is not
// cut to '10...Bxc', which would name another move under the board.
TEST(DiagramSheetTest, CaptionsKeepTheMoveNumberAndTheWholeMove) {
  TempFolder folder;
  ErrorReporter reporter;
  ChessGame game{reporter};
  const GameEntry entry = testing::MakeEntry(
      "1.e4 d5 2.exd5 Qxd5 3.Nc3 Qa5 4.d4 Nf6 5.Nf3 Bf5 6.Bc4 e6 7.Bd2 c6 8.Qe2 Bb4 9.O-O-O Nbd7 10.a3 Bxc3 "
      "11.Bxc3 Qc7");
  DiagramOptions options = DefaultDiagramOptions(22);
  options.start = 18;
  options.finish = 20;
  options.hb = 3;
  options.vb = 1;
  FontMapSource fonts;
  fonts.LoadedFontMap = SmallMap();
  ConsoleCapture console("");
  ASSERT_TRUE(WriteDiagramSheet("diagram.doc", game, entry, PlanDiagrams(options), options, fonts));
  const std::vector<std::string> lines = Lines(TempFolder::Read("diagram.doc"));
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[8], "  after 9...Nbd7  after 10.a3  after 10...Bxc3");
}

}  // namespace
}  // namespace zenthor
