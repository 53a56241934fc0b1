#include "collection/collection_loader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sys/stat.h>
#include <string>
#include <vector>

#include "collection/game_reader.h"
#include "platform/text_file.h"
#include "tests/support/console_capture.h"
#include "tests/support/stderr_capture.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::StderrCapture;
using testing_support::TempFolder;

// Loads bytes as a collection file; the console output (with every "press
// Enter" answered) goes to output, what goes to standard error to errors.
bool Load(const std::string& bytes, GameIndex& index, std::string& message, std::string& output,
          const CollectionLimits& limits = {}, std::string* errors = nullptr) {
  TempFolder::Write("games.pgn", bytes);
  StderrCapture standardError;
  ConsoleCapture console(std::string(100000, '\n'));  // every "press Enter" answered
  const bool loaded = IndexCollection("games.pgn", message, index, limits);
  output = console.Output();
  if (errors != nullptr) *errors = standardError.Output();
  return loaded;
}

struct Loaded {
  bool ok;
  GameIndex index;
  std::string message;
  std::string output;
  std::string errors;  // standard error
};

Loaded LoadText(const std::string& bytes, const CollectionLimits& limits = {}) {
  Loaded result;
  result.ok = Load(bytes, result.index, result.message, result.output, limits, &result.errors);
  return result;
}

std::string MoveText(const GameEntry& entry) {
  return std::string(entry.text.View().substr(entry.moveStart, static_cast<std::size_t>(entry.moveLength)));
}

class CollectionLoaderTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(CollectionLoaderTest, PgnGameIsStoredCollapsedWithMoveOneAndResult) {
  const Loaded l = LoadText(
      "[Event \"St. Louis  Open\"]\r\n[White \"Smith\"]\r\n\r\n1. e4 e5 2. Nf3\tNc6 \r\n  3. Bb5 a6 1-0\r\n");
  ASSERT_TRUE(l.ok) << l.message;
  ASSERT_EQ(l.index.Count(), 1);
  const GameEntry& game = l.index.Game(1);
  EXPECT_EQ(game.text.View(), "[Event \"St.Louis Open\"]\r[White \"Smith\"]\r1.e4 e5 2.Nf3 Nc6\r3.Bb5 a6 1-0");
  EXPECT_EQ(game.text[game.moveStart], '1');
  EXPECT_EQ(MoveText(game), "1.e4 e5 2.Nf3 Nc6\r3.Bb5 a6");
  EXPECT_EQ(game.result, GameResult::kWhiteWon);
  EXPECT_EQ(l.output, "");
}

TEST_F(CollectionLoaderTest, TerminatorRules) {
  const struct {
    const char* file;
    int games;
    GameResult firstResult;
    const char* firstMoves;
  } cases[] = {
      // The result on a line of its own: the move text ends before the CR.
      {"1.d4 d5\n1/2-1/2\n", 1, GameResult::kDrawn, "1.d4 d5"},
      {"1.d4 d5 41.Qh5 1/2-1/2\n", 1, GameResult::kDrawn, "1.d4 d5 41.Qh5"},
      // "*" ends an unfinished game, alone on its line or after the moves;
      // a word merely ending in "*" does not.
      {"1.e4 e5 *\n1.d4 d5 0-1\n", 2, GameResult::kUnknown, "1.e4 e5"},
      {"1.e4 e5\n*\n1.d4 d5 0-1\n", 2, GameResult::kUnknown, "1.e4 e5"},
      {"1.e4 e5\t*  \n1.d4 d5 0-1\n", 2, GameResult::kUnknown, "1.e4 e5"},
      {"1.e4 e5 e5*\n1.d4 d5 0-1\n", 1, GameResult::kBlackWon, "1.e4 e5 e5*\r1.d4 d5"},
      // Its tag pair does not end a game either.
      {"[Result \"*\"]\n1.f4 e5 *\n", 1, GameResult::kUnknown, "1.f4 e5"},
      // Letter case counts for "Draw"; "(draw)" is a form of its own.
      {"1.e4 e5 draw\n1.d4 d5 Draw\n", 1, GameResult::kDrawn, "1.e4 e5 draw\r1.d4 d5"},
      {"1.e4 e5 (draw)\n1.d4 d5 DRAW\n", 2, GameResult::kDrawn, "1.e4 e5"},
      // A tag pair never ends a game.
      {"[Result \"0-1\"]\n1.f4 e5 0-1\n", 1, GameResult::kBlackWon, "1.f4 e5"},
      {"1.e4 c5 \xBD-\xBD\n1.e4 e6 \xAB-\xBB\n1.e4 e5 +-+\n1.c4 4:4\n1.d4 0.5\n1.f4 1:0\n1.b3 0:1\n", 7,
       GameResult::kDrawn, "1.e4 c5"},
      // Only a last word of 3 to 7 characters counts; "11-0" is no form.
      {"1.e4 e5 11-0\n2.Nf3 (1-0)\n", 1, GameResult::kWhiteWon, "1.e4 e5 11-0\r2.Nf3"},
  };
  for (const auto& c : cases) {
    const Loaded l = LoadText(c.file);
    ASSERT_TRUE(l.ok) << c.file << l.message;
    EXPECT_EQ(l.index.Count(), c.games) << c.file;
    EXPECT_EQ(l.index.Game(1).result, c.firstResult) << c.file;
    EXPECT_EQ(MoveText(l.index.Game(1)), c.firstMoves) << c.file;
  }
}

TEST_F(CollectionLoaderTest, MoveOneForms) {
  const struct {
    const char* file;
    const char* moves;  // nullptr: "Move 1 not found"
  } cases[] = {
      {"Smith - Jones\nOpen Ch 1994\n1 e4 e5 2 Nf3 Nc6 1-0\n", "1 e4 e5 2 Nf3 Nc6"},
      {"1.g1f3 d5 1-0\n", "1.g1f3 d5"},
      {"x1.g1f3 d5 1-0\n", "1.g1f3 d5"},  // the from-to form needs nothing before the "1"
      {"1.Nf3 d5 1-0\n", "1.Nf3 d5"},
      {"1.d4 d5 1-0\n", "1.d4 d5"},
      {"Round 11 1.d4 d5 1-0\n", "1.d4 d5"},
      {"x1.d4 d5 1-0\n", nullptr},  // pawn and knight forms need a blank or line start before
      {"1.c5 d5 1-0\n", nullptr},
      {"1.Nd4 1-0\n", nullptr},
      // Moves quoted in a tag pair never begin the move text; a heading
      // line of loose text that is not a tag line is searched as before.
      {"[Opening \"Indian: 1.d4 Nf6 2.Nf3 e6 3.c3 b6 4.Bg5\"]\n1.e4 e5 1-0\n", "1.e4 e5"},
      {"[Variation \"1.e4 e5 2.Nf3\"] [ECO \"C20\"]\n1.e4 e5 1-0\n", "1.e4 e5"},
      {"[Event \"x\"]\n[Annotator \"1.e4\"]\n\n1.c4 1-0\n", "1.c4"},
      {"Open: 1.e4 e5 1-0\n", "1.e4 e5"},
      {"[Smith - Jones: 1.d4 Nf6\n1-0\n", "1.d4 Nf6"},
  };
  for (const auto& c : cases) {
    const Loaded l = LoadText(c.file);
    if (c.moves == nullptr) {
      EXPECT_FALSE(l.ok) << c.file;
      EXPECT_EQ(l.message, "No games to get");
      EXPECT_EQ(l.output,
                "\nError in game text at or about Line 1, Game 0\n\nMove 1 not found\n\n Press Enter to continue... ")
          << c.file;
    } else {
      ASSERT_TRUE(l.ok) << c.file;
      EXPECT_EQ(MoveText(l.index.Game(1)), c.moves) << c.file;
    }
  }
}

TEST_F(CollectionLoaderTest, LineEndsCtrlZAndZeroBytes) {
  const struct {
    const char* name;
    std::string file;
    int games;
  } cases[] = {
      {"CR LF", "1.e4 e5\r\n1-0\r\n1.d4 d5\r\n0-1\r\n", 2},
      {"LF", "1.e4 e5\n1-0\n1.d4 d5\n0-1\n", 2},
      {"lone CR", "1.e4 e5\r1-0\r1.d4 d5\r0-1\r", 2},
      {"no final line end", "1.e4 e5\n1-0\n1.d4 d5 0-1", 2},
      {"Ctrl-Z ends the text", "1.e4 e5 1-0\r\n\x1a" "1.d4 d5 0-1\r\n", 1},
      {"zero byte reads as blank", std::string("1.e4\0e5 1-0\n", 12), 1},
  };
  for (const auto& c : cases) {
    const Loaded l = LoadText(c.file);
    ASSERT_TRUE(l.ok) << c.name;
    EXPECT_EQ(l.index.Count(), c.games) << c.name;
    EXPECT_EQ(l.output, "") << c.name;
  }
  EXPECT_EQ(LoadText(std::string("1.e4\0e5 1-0\n", 12)).index.Game(1).text.View(), "1.e4 e5 1-0");
}

TEST_F(CollectionLoaderTest, FilesWithoutGames) {
  const struct {
    std::string file;
    const char* message;
  } cases[] = {
      {"", "File games.pgn does not hold any games"},
      {"\x1a" "1.e4 e5 1-0\n", "File games.pgn does not hold any games"},
      {"\n\n  \n\t\n", "No games to get"},
  };
  for (const auto& c : cases) {
    const Loaded l = LoadText(c.file);
    EXPECT_FALSE(l.ok);
    EXPECT_EQ(l.message, c.message);
    EXPECT_EQ(l.output, "");
  }
  GameIndex index;
  std::string message;
  EXPECT_FALSE(IndexCollection("missing.pgn", message, index));
  EXPECT_EQ(message, "I/O Result : 002 Could not open missing.pgn");
}

TEST_F(CollectionLoaderTest, ReportsNameLineAndGamesIndexedSoFar) {
  const std::string tooLong = "[Event \"long\"]\n" + std::string(5000, 'x') + "\n1.e4 e5 1-0\n";
  const Loaded l = LoadText("1.c4 c5 1-0\n\n" + tooLong + "1.d4 d5 0-1\n1.e4 e5\n");
  ASSERT_TRUE(l.ok);
  // The text gathered so far is dropped; reading resumes with the next line,
  // so the rest of the long game is read as a game of its own.
  ASSERT_EQ(l.index.Count(), 3);
  EXPECT_EQ(l.index.Game(2).text.View(), "1.e4 e5 1-0");
  EXPECT_EQ(l.output,
            "\nError in game text at or about Line 4, Game 1\n\nToo much game text preceding terminator\n"
            "\n Press Enter to continue... "
            "\nLast game not terminated\n\n Press Enter to continue... ");
}

TEST_F(CollectionLoaderTest, OverlongLinesAreCutNotOverflowed) {
  const Loaded l = LoadText(std::string(200000, 'y') + " 1-0\n1.e4 e5 1-0\n");
  ASSERT_TRUE(l.ok);
  EXPECT_EQ(l.index.Count(), 1);
  EXPECT_EQ(l.index.Game(1).text.View(), "1.e4 e5 1-0");
  EXPECT_NE(l.output.find("Too much game text preceding terminator"), std::string::npos);
}

TEST_F(CollectionLoaderTest, GameLimit) {
  std::string exactly;
  for (int i = 0; i < MaxGames; ++i) exactly += "1.e4 e5 1-0\n";
  const Loaded full = LoadText(exactly);
  EXPECT_EQ(full.index.Count(), MaxGames);
  EXPECT_EQ(full.output, "");

  // Blank lines after the last game are nothing beyond the limit.
  const Loaded trailing = LoadText(exactly + "\r\n  \r\n\t\n");
  EXPECT_EQ(trailing.index.Count(), MaxGames);
  EXPECT_EQ(trailing.output, "");

  const Loaded over = LoadText(exactly + "1.d4 d5 0-1\n");
  EXPECT_EQ(over.index.Count(), MaxGames);
  EXPECT_EQ(over.output, "\nGames in file exceed 4000. Balance ignored.\n\n Press Enter to continue... ");
  // Standard error names the setting that lifts the limit.
  EXPECT_EQ(over.errors,
            "zenthor: only the first 4000 games were loaded; ZENTHOR_MAX_GAMES sets how many a collection may hold "
            "(0 for no limit)\n");
  EXPECT_EQ(full.errors, "");

  // A limit of the user's: raised (0, no limit), the same file loads whole;
  // lowered, the report names the limit set.
  const Loaded unlimited = LoadText(exactly + "1.d4 d5 0-1\n", {kMostGames, MaxGameText});
  EXPECT_EQ(unlimited.index.Count(), MaxGames + 1);
  EXPECT_EQ(unlimited.index.Game(MaxGames + 1).text.View(), "1.d4 d5 0-1");
  EXPECT_EQ(unlimited.output + unlimited.errors, "");
  const Loaded lowered = LoadText("1.e4 e5 1-0\n1.d4 d5 0-1\n1.c4 c5 1/2\n", {2, MaxGameText});
  EXPECT_EQ(lowered.index.Count(), 2);
  EXPECT_EQ(lowered.output, "\nGames in file exceed 2. Balance ignored.\n\n Press Enter to continue... ");
  EXPECT_EQ(lowered.errors, GameLimitNote({2, MaxGameText}) + "\n");
  EXPECT_NE(lowered.errors.find("only the first 2 games"), std::string::npos);
}

// The game text limit: 5000 characters unless set otherwise, counted as
// before (blanks around periods still in, lines joined by one character).
TEST_F(CollectionLoaderTest, GameTextLimit) {
  const std::string game = "[Event \"long\"]\n{" + std::string(4970, 'x') + "}\n1. e4 e5 1-0\n";  // 5000 counted
  const Loaded fits = LoadText(game);
  ASSERT_TRUE(fits.ok);
  EXPECT_EQ(fits.output + fits.errors, "");
  const Loaded tooLong = LoadText("[Site \"a\"]\n" + game);
  EXPECT_FALSE(tooLong.ok);
  EXPECT_EQ(tooLong.output,
            "\nError in game text at or about Line 4, Game 0\n\nToo much game text preceding terminator\n"
            "\n Press Enter to continue... ");
  EXPECT_EQ(tooLong.errors,
            "zenthor: a game of more than 5000 characters was left out; ZENTHOR_MAX_GAME_TEXT sets how long a game "
            "may be (up to 100000000)\n");

  const Loaded raised = LoadText("[Site \"a\"]\n" + game, {MaxGames, 5011});
  ASSERT_TRUE(raised.ok);
  EXPECT_EQ(raised.output + raised.errors, "");
  EXPECT_EQ(MoveText(raised.index.Game(1)), "1.e4 e5");
  const Loaded lowered = LoadText("1.e4 e5 2.Nf3 1-0\n1.e4 e5 2.Nf3 Nc6 1-0\n", {MaxGames, 17});
  ASSERT_EQ(lowered.index.Count(), 1);
  EXPECT_EQ(lowered.errors, GameTextLimitNote({MaxGames, 17}) + "\n");
}

// Offsets and lengths past 16 bits: move 1 after 70,000 characters of
// introduction, and 40,000 characters of moves and comments.
TEST_F(CollectionLoaderTest, LongGameKeepsOffsetsPastSixteenBits) {
  std::string file = "[Event \"Long\"]\n";
  for (int i = 0; i < 1000; ++i) file += "{An introduction of seventy characters, on a line of its own, again.}\n";
  std::string moves;
  for (int i = 1; moves.size() < 40000; ++i) {
    moves += std::to_string(i) + ".Nf3 {[%eval 0.17] [%clk 1:59:58]} Nf6 " + std::to_string(i + 1) +
             ".Ng1 Ng8\n";
    ++i;
  }
  file += moves + "0-1\n";
  const Loaded l = LoadText(file, {MaxGames, 200000});
  ASSERT_TRUE(l.ok) << l.output;
  ASSERT_EQ(l.index.Count(), 1);
  const GameEntry& game = l.index.Game(1);
  EXPECT_GT(game.moveStart, 65535u);
  EXPECT_GT(game.moveLength, 32767);
  EXPECT_EQ(game.text.View().substr(game.moveStart, 9), "1.Nf3 {[%");
  EXPECT_EQ(game.moveStart + static_cast<std::size_t>(game.moveLength) + 1, game.text.size() - 3);
  EXPECT_EQ(game.result, GameResult::kBlackWon);
}

// A large file, read over many blocks, gives the games a small one gives,
// also when its last line, without a line end, ends a page.
TEST_F(CollectionLoaderTest, LargeFileLoadsAsSmallOnes) {
  std::string game = "[Event \"Large\"]\r\n\r\n1. e4 e5 2. Nf3 Nc6\r\n";
  while (game.size() < 1300) game += "{A comment. Long enough to take several blocks of a line}\r\n";
  game += "3. Bb5 1-0\r\n";
  const Loaded one = LoadText(game);
  ASSERT_EQ(one.index.Count(), 1);
  std::string file;
  for (int n = 1; n < MaxGames; ++n) file += game;
  file += "[Event \"Last\"]\n1.d4 d5 {";
  file += std::string(4096 - (file.size() + 5) % 4096, 'x') + "} 0-1";
  ASSERT_EQ(file.size() % 4096, 0u);
  const Loaded l = LoadText(file);
  ASSERT_TRUE(l.ok);
  ASSERT_EQ(l.index.Count(), MaxGames);
  EXPECT_EQ(l.output, "");
  for (int n = 1; n < MaxGames; ++n) ASSERT_EQ(l.index.Game(n).text.View(), one.index.Game(1).text.View()) << n;
  const GameEntry& last = l.index.Game(MaxGames);
  EXPECT_EQ(last.text.View().substr(0, 27), "[Event \"Last\"]\r1.d4 d5 {xxx");
  EXPECT_EQ(last.result, GameResult::kBlackWon);
}

// A collection that outgrows the room planned for it (a file that grows while
// it is read) has its texts kept in several blocks; every game's text stays
// intact. The loader plans room for the file's size when it opens it; here
// the room of one game is planned, as for a file that was empty then.
TEST_F(CollectionLoaderTest, TextsBeyondThePlannedRoomStayWhole) {
  const auto stored = [](int n) {
    return "[Event \"Game " + std::to_string(n) + "\"]\r1.e4 e5 2.Nf3 {" + std::string(1000, 'c') + "} 1-0";
  };
  std::string file;
  for (int n = 1; n <= 3000; ++n) {
    file += "[Event \"Game " + std::to_string(n) + "\"]\n\n1. e4 e5 2. Nf3 {" + std::string(1000, 'c') + "} 1-0\n";
  }
  TempFolder::Write("games.pgn", file);
  platform::TextFileReader reader;
  ASSERT_TRUE(reader.Open("games.pgn"));
  GameIndex index;
  index.Texts().Plan(GameReader::GatherRoom(MaxGameText));
  GameReader games(reader, index.Texts(), MaxGameText);
  for (bool ended = false; !ended;) {
    ReadOutcome outcome = games.ReadOneGame();
    ended = outcome.fileEnded;
    if (outcome.fault == ReadFault::kNone) index.Add(std::move(outcome.game));
  }
  ASSERT_EQ(index.Count(), 3000);
  for (int n = 1; n <= 3000; ++n) ASSERT_EQ(index.Game(n).text.View(), stored(n)) << n;
}

// Only a regular file is loaded: a named pipe (which would wait for a writer)
// is refused at once, as a file that cannot be opened.
TEST_F(CollectionLoaderTest, ANamedPipeIsNotLoaded) {
  ASSERT_EQ(::mkfifo("games.pgn", 0600), 0);
  GameIndex index;
  std::string message;
  ConsoleCapture console("");
  EXPECT_FALSE(IndexCollection("games.pgn", message, index, {}));
  EXPECT_EQ(message, "I/O Result : 005 Could not open games.pgn");
  EXPECT_EQ(index.Count(), 0);
}

TEST_F(CollectionLoaderTest, ReloadReplacesAndReleaseEmpties) {
  GameIndex index;
  std::string message;
  std::string output;
  ASSERT_TRUE(Load("1.e4 e5 1-0\n1.d4 d5 0-1\n", index, message, output));
  ASSERT_TRUE(Load("1.c4 c5 1-0\n", index, message, output));
  EXPECT_EQ(index.Count(), 1);
  ReleaseCollection(index);
  EXPECT_EQ(index.Count(), 0);
  ReleaseCollection(index);
  EXPECT_EQ(index.Count(), 0);
}

// Arbitrary bytes never break the loader, and every game it keeps is
// consistent: a text of at most 5000 characters without 0 bytes, move 1
// inside it and the move text ending before the result.
TEST_F(CollectionLoaderTest, ArbitraryBytesGiveConsistentEntries) {
  std::mt19937 rng(11);
  const std::vector<std::string> pieces = {"1.", "1 ", "e4", "Nf3", " ", "  ", "\t", "\r\n", "\n", "\r", "1-0",
                                           "0-1", "1/2", "Draw", "[", "]", "\"", ".", "g1f3", std::string(1, '\0'),
                                           "\x1a", "\xBD-\xBD", "x", std::string(300, 'z')};
  for (int round = 0; round < 300; ++round) {
    std::string file;
    const int count = static_cast<int>(rng() % 400);
    for (int k = 0; k < count; ++k) file += pieces[rng() % pieces.size()];
    if (round % 50 == 0) file += std::string(6000, 'w') + " 1-0\n";
    const Loaded l = LoadText(file);
    for (int n = 1; n <= l.index.Count(); ++n) {
      const GameEntry& game = l.index.Game(n);
      ASSERT_LE(game.text.View().size(), static_cast<std::size_t>(MaxGameText));
      ASSERT_EQ(game.text.View().find('\0'), std::string_view::npos);
      ASSERT_EQ(std::strlen(game.Text()), game.text.size());  // zero-terminated where it lies
      ASSERT_EQ(game.text[game.moveStart], '1');
      ASSERT_GE(game.moveLength, 0);
      ASSERT_LE(game.moveStart + static_cast<std::size_t>(game.moveLength), game.text.View().size());
      ASSERT_NE(game.result, GameResult::kNone);
    }
  }
}

}  // namespace
}  // namespace zenthor
