// A selection found with "f*" and its complement, saved and loaded again,
// give back every game's stored text, in order, from files with CR LF lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/collection_loader.h"
#include "search/find_games.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::TempFolder;

// Games in the forms people type, with LF, CR LF and lone CR line ends.
const char kMixedCollection[] =
    "[Event \"Club Ch\"]\n[White \"Able, Ann\"]\n[Black \"Baker, Bob\"]\n[Result \"1-0\"]\n\n"
    "1. e4 e5 2. Nf3 {a comment\nover two lines} Nc6 (2... d6 3. d4) 3. Bb5 a6 1-0\n\n"
    "Smith, J. - Jones, K.\r\nOpen 1993\r\n1 c4 c5 2 Nc3 Nc6 1/2-1/2\r\n\r\n"
    "[Event \"Rapid\"]\r[White \"Dunn, Di\"]\r[Black \"Able, Ann\"]\r[Result \"0-1\"]\r\r1.d4 d5 0-1\r\r"
    "Cole - Able   blitz\n1.e4 c5 2.Nf3 d6\n3.d4 cxd4 1/2\n\n"
    "[White \"Able, Ann\"]\n[Black \"Cole, Cy\"]\n1. f4 e5 2. fxe5 d6 0-1\n";

std::vector<std::string> StoredTexts(const GameIndex& games, const std::vector<int>& numbers) {
  std::vector<std::string> texts;
  for (const int n : numbers) texts.emplace_back(games.Game(n).text.View());
  return texts;
}

std::vector<std::string> LoadedTexts(const std::string& name) {
  GameIndex games;
  std::string message;
  EXPECT_TRUE(IndexCollection(name, message, games)) << name << ": " << message;
  std::vector<std::string> texts;
  for (int n = 1; n <= games.Count(); ++n) texts.emplace_back(games.Game(n).text.View());
  return texts;
}

// Every line of the file ends in CR LF.
bool OnlyCrLfLineEnds(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n')) return false;
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  }
  return !bytes.empty() && bytes.back() == '\n';
}

TEST(FindSaveRoundTripTest, SelectionAndComplementLoadAgainAsTheSameGames) {
  struct Case {
    const char* line;         // the find command
    const char* typed;        // what is typed after it
    std::vector<int> found;   // the games it finds
    std::vector<int> others;  // the rest
  };
  const Case cases[] = {
      {"f* able", "\ny\n\n", {1, 3, 4, 5}, {2}},
      {"f*", "<able> <<0-1>,<1/2>>\n\ny\n\n", {3, 4, 5}, {1, 2}},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TempFolder::Write("mixed.pgn", kMixedCollection);
    GameIndex games;
    std::string message;
    ASSERT_TRUE(IndexCollection("mixed.pgn", message, games)) << message;
    ASSERT_EQ(games.Count(), 5);
    {
      ConsoleCapture console(c.typed);
      bool noteDue = false;
      FindGames(games, c.line, noteDue);
    }
    EXPECT_EQ(LoadedTexts("toss.txt"), StoredTexts(games, c.found)) << c.line;
    EXPECT_EQ(LoadedTexts("toss2.txt"), StoredTexts(games, c.others)) << c.line;
    EXPECT_TRUE(OnlyCrLfLineEnds(TempFolder::Read("toss.txt"))) << c.line;
    EXPECT_TRUE(OnlyCrLfLineEnds(TempFolder::Read("toss2.txt"))) << c.line;
  }
}

}  // namespace
}  // namespace zenthor
