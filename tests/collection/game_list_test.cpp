#include "collection/game_list.h"

#include <gtest/gtest.h>

#include <string>

#include "collection/game_text.h"
#include "base/text_width.h"
#include "tests/support/console_capture.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;

GameIndex IndexOf(std::initializer_list<std::string> texts) {
  GameIndex index;
  for (const std::string& text : texts) {
    std::optional<GameEntry> entry = EntryFromStoredText(text);
    EXPECT_TRUE(entry.has_value()) << text;
    if (entry) index.Add(std::move(*entry));
  }
  return index;
}

const std::string kPgn =
    "[Event \"Linares\"]\r[Site \"Linares\"]\r[Date \"1994.03.01\"]\r[White \"Duzezovu, Reviv\"]\r"
    "[Black \"Zovoro, Dazezaz\"]\r[Result \"1-0\"]\r[WhiteElo \"2805\"]\r[BlackElo \"2780\"]\r[ECO \"B12\"]\r"
    "1.e4 c6 1-0";

TEST(TagValueTest, Lookup) {
  const struct {
    const char* tag;
    const char* text;
    const char* value;
  } cases[] = {
      {"White", "[white  \"Smith,   J.\"]", "Smith, J."},
      {"White", "[WhiteElo \"2500\"][White \"X\"]", "Elo"},  // the first match counts
      {"Site", "[Site \"?\"]", ""},
      {"Site", "[Site ]", ""},
      {"Site", "[Site Reno]", "Reno"},
      {"ECO", "[Event \"x\"]", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(TagValue(c.tag, c.text), c.value) << c.text;
}

TEST(GameSummaryLineTest, PgnFields) {
  const GameIndex index = IndexOf({kPgn});
  const std::string line = GameSummaryLine(index, 1);
  EXPECT_EQ(line, "   1 Duzezovu, Revi 2805 < Zovoro, Dazeza 2780 B12 Linares Linares     1994");
  EXPECT_EQ(line.size(), 75u);
}

// Past 9999 games the number column widens to the largest number and the
// line grows by as much, so the columns line up and the year stays; up to
// 9999 games nothing changes.
TEST(GameSummaryLineTest, NumberColumnWidensPastFourDigits) {
  const struct {
    int count;
    const char* first;
    const char* last;
  } cases[] = {
      {9999, "   1 Duzezovu, Revi 2805 < Zovoro, Dazeza 2780 B12 Linares Linares     1994",
       "9999 Duzezovu, Revi 2805 < Zovoro, Dazeza 2780 B12 Linares Linares     1994"},
      {10000, "    1 Duzezovu, Revi 2805 < Zovoro, Dazeza 2780 B12 Linares Linares     1994",
       "10000 Duzezovu, Revi 2805 < Zovoro, Dazeza 2780 B12 Linares Linares     1994"},
  };
  for (const auto& c : cases) {
    GameIndex index;
    const GameEntry game = *EntryFromStoredText(kPgn);
    for (int n = 0; n < c.count; ++n) index.Add(game);
    EXPECT_EQ(GameSummaryLine(index, 1), c.first) << c.count;
    EXPECT_EQ(GameSummaryLine(index, c.count), c.last) << c.count;
  }
}

// text cut or filled with blanks to width.
std::string Pad(const std::string& text, std::size_t width) {
  std::string padded = text.substr(0, width);
  padded.resize(width, ' ');
  return padded;
}

TEST(GameSummaryLineTest, ResultMarksAndSiteEventSharing) {
  // Number, white, rating and mark, then black, rating, opening, site and
  // event (20) and the year: the blanks after the mark are 1 + 15 + 5 + 4.
  const std::string noRatings = Pad("A", 15) + Pad("", 5);
  const std::string blackToEco = " " + Pad("", 15 + 5 + 4);
  const struct {
    const char* tags;
    std::string expected;
  } cases[] = {
      {"[White \"A\"][Result \"0-1\"]", "   1 " + noRatings + ">" + blackToEco + Pad("", 20 + 4)},
      {"[White \"A\"][Result \"1/2-1/2\"]", "   1 " + noRatings + " " + blackToEco + Pad("", 20 + 4)},
      {"[White \"A\"][Result \"*\"]", "   1 " + noRatings + "?" + blackToEco + Pad("", 20 + 4)},
      {"[White \"A\"]", "   1 " + noRatings + "?" + blackToEco + Pad("", 20 + 4)},
      // Site and event too long for 19: the site keeps s*s/(s+e) characters,
      // 16*16/33 = 7.76, rounded to 8.
      {"[White \"A\"][Site \"Wijk aan Zee NED\"][Event \"Hoogovens Group A\"]",
       "   1 " + noRatings + "?" + blackToEco + "Wijk aan Hoogovens G" + Pad("", 4)},
      // 10*10/20 = 5 exactly; 17*17/34 = 8.5 goes to the even neighbour 8.
      {"[White \"A\"][Site \"Sitesitesi\"][Event \"Eventxxxxx\"]",
       "   1 " + noRatings + "?" + blackToEco + "Sites Eventxxxxx    " + Pad("", 4)},
      {"[White \"A\"][Site \"Sitesitesitesites\"][Event \"Eventxxxxxxxxxxxx\"][Date \"1999.??.??\"]",
       "   1 " + noRatings + "?" + blackToEco + "Sitesite Eventxxxxxx" + "1999"},
      // Site and event that fit together stay whole.
      {"[White \"A\"][Site \"Sitesites\"][Event \"Eventxxxx\"]",
       "   1 " + noRatings + "?" + blackToEco + "Sitesites Eventxxxx " + Pad("", 4)},
  };
  for (const auto& c : cases) {
    const GameIndex index = IndexOf({std::string(c.tags) + "\r1.e4 e5 1-0"});
    EXPECT_EQ(GameSummaryLine(index, 1), c.expected) << c.tags;
  }
}

TEST(GameSummaryLineTest, GameEndedWithStarIsMarkedUnknown) {
  const GameIndex index =
      IndexOf({"[White \"A\"][Result \"*\"]\r1.e4 e5 *", "[White \"A\"][Result \"1-0\"]\r1.e4 e5 *"});
  EXPECT_EQ(GameSummaryLine(index, 1).substr(5, 22), Pad("A", 20) + "? ");
  EXPECT_EQ(GameSummaryLine(index, 2).substr(5, 22), Pad("A", 20) + "? ");
}

TEST(GameSummaryLineTest, TagsBeyondTheFirst250CharactersAreNotSeen) {
  const GameIndex index = IndexOf({"[Event \"" + std::string(260, 'e') + "\"]\r[White \"Late\"]\r1.e4 e5 1-0"});
  EXPECT_EQ(GameSummaryLine(index, 1).substr(0, 20), "   1 [Event \"eeeeeee");
}

// Names in UTF-8 take one column a character: the columns of every line stand
// one under the other, and no character is cut in two. 8-bit names keep one
// column a byte.
TEST(GameSummaryLineTest, Utf8NamesLineUp) {
  const auto game = [](const std::string& white, const std::string& black, const std::string& site) {
    return "[Event \"Wch\"]\r[Site \"" + site + "\"]\r[Date \"2021.??.??\"]\r[White \"" + white +
           "\"]\r[Black \"" + black + "\"]\r[Result \"1-0\"]\r[WhiteElo \"2700\"]\r[BlackElo \"2650\"]\r"
           "[ECO \"C42\"]\r1.e4 e5 1-0";
  };
  const GameIndex index = IndexOf({game("M\xC3\xBCller, Hans", "Nepomniachtchi, Ian", "K\xC3\xB8" "benhavn"),
                                   game("Dziubi\xC5\x84ski, Stanis\xC5\x82" "aw", "Smith, J.", "Z\xC3\xBCrich"),
                                   game("Plain, Ascii", "Other, Name", "Reno")});
  EXPECT_EQ(GameSummaryLine(index, 1),
            "   1 M\xC3\xBCller, Hans   2700 < Nepomniachtchi 2650 C42 K\xC3\xB8" "benhavn Wch       2021");
  EXPECT_EQ(GameSummaryLine(index, 2),
            "   2 Dziubi\xC5\x84ski, St 2700 < Smith, J.      2650 C42 Z\xC3\xBCrich Wch          2021");
  for (int n = 1; n <= 3; ++n) EXPECT_EQ(TextWidth(GameSummaryLine(index, n)), 75u) << n;

  // The same name in Latin-1: bytes, as always.
  const GameIndex latin = IndexOf({game("M\xFCller, Hans-Joachim", "X", "Y")});
  EXPECT_EQ(GameSummaryLine(latin, 1).substr(5, 16), "M\xFCller, Hans-J 2");
}

TEST(GameSummaryLineTest, Utf8CutsKeepWholeCharacters) {
  // The fourteenth character of the name is a two-byte one.
  const GameIndex index = IndexOf({"[White \"Abcdefghijklm\xC5\x84xyz\"]\r1.e4 e5 1-0",
                                   "Dziubi\xC5\x84ski - M\xC3\xBCller\rOpen\r1.e4 e5 1-0"});
  EXPECT_EQ(GameSummaryLine(index, 1).substr(5, 16), "Abcdefghijklm\xC5\x84 ");
  EXPECT_EQ(GameSummaryLine(index, 2),
            "   2 " + Pad("Dziubi\xC5\x84ski", 21) + "< " + Pad("M\xC3\xBCller", 25) + Pad("Open", 20) + "????");
}

TEST(GameSummaryLineTest, LooseTextForms) {
  const struct {
    const char* text;
    std::string expected;
  } cases[] = {
      {"Smith, J. - Jones, K.\rOpen 1993 rd 1994\r1.e4 e5 1/2",
       "   1 " + Pad("Smith, J.", 20) + "  " + Pad("Jones, K.", 24) + Pad("Open 1993 rd", 20) + "1994"},
      {"(Smith) - [Jones]\rClub game\r1.e4 e5 0-1",
       "   1 " + Pad("Smith", 20) + "> " + Pad("Jones", 24) + Pad("Club game", 20) + "????"},
      // Exactly one "-" in the line is the dash, blanks or not.
      {"Anna-Maria Bob\rx\r1.e4 e5 1-0", "   1 " + Pad("Anna", 20) + "< " + Pad("Maria Bob", 24) + Pad("x", 20) + "????"},
      // Several: the one of the first " - ".
      {"Anna-Maria - Bob\rx\r1.e4 e5 1-0",
       "   1 " + Pad("Anna-Maria", 20) + "< " + Pad("Bob", 24) + Pad("x", 20) + "????"},
      {"No dash here\rline two\r1.e4 e5 1-0", "   1 No dash here line two 1.e4 e5 1-0"},
      {"-Bob\rx\r1.e4 e5 1-0", "   1 -Bob x 1.e4 e5 1-0"},
      // A game that ended with "*" reads as unknown, whatever its text holds.
      {"Smith - Jones\rOpen 1994\r1.e4 e5 {1-0 was near} *",
       "   1 " + Pad("Smith", 20) + "? " + Pad("Jones", 24) + Pad("Open", 20) + "1994"},
  };
  for (const auto& c : cases) {
    const GameIndex index = IndexOf({c.text});
    EXPECT_EQ(GameSummaryLine(index, 1), c.expected) << c.text;
  }
}

// The collection and the cursor the list works on.
struct ListRun {
  GameIndex games;
  ListCursor list;
};

std::string ListWith(ListRun& run, const std::string& input) {
  ConsoleCapture console(input);
  ListGames(run.games, run.games.Count(), run.list);
  return console.Output();
}

TEST(ListGamesTest, ShortCollectionListsAllWithoutQuestions) {
  ListRun run;
  for (int i = 0; i < 20; ++i) run.games.Add(*EntryFromStoredText("Game " + std::to_string(i + 1) + "\r1.e4 1-0"));
  const std::string output = ListWith(run, "");
  EXPECT_EQ(output.substr(0, 30), "\n   1 Game 1 1.e4 1-0\n   2 Gam");
  EXPECT_EQ(run.list.ListStart, 21);
}

TEST(ListGamesTest, LongCollectionAsksForFirstAndLast) {
  ListRun run;
  for (int i = 0; i < 100; ++i) run.games.Add(*EntryFromStoredText("G" + std::to_string(i + 1) + "\r1.e4 1-0"));
  run.list.ListStart = 41;
  const std::string prompts = "\n Starting game number (default is 41)...  Ending game number (default is 64)... \n";
  const std::string output = ListWith(run, "\n\n");
  EXPECT_EQ(output.substr(0, prompts.size()), prompts);
  EXPECT_EQ(output.substr(prompts.size()).find("  41 G41 1.e4 1-0\n  42 G42"), 0u);
  EXPECT_NE(output.find("  64 G64 1.e4 1-0\n"), std::string::npos);
  EXPECT_EQ(output.find("  65 G65"), std::string::npos);
  EXPECT_EQ(run.list.ListStart, 65);
  EXPECT_EQ(run.list.NextGame, 41);

  run.list.ListStart = 200;  // above the count: starts again at 1; a last game above the count is the count
  const std::string tail = ListWith(run, "98\n500\n");
  EXPECT_EQ(tail.find("\n Starting game number (default is 1)...  Ending game number (default is 100)... \n  98"), 0u);
  EXPECT_NE(tail.find(" 100 G100"), std::string::npos);
  EXPECT_EQ(run.list.ListStart, 101);
}

TEST(ListGamesTest, OutOfRangeOnlyRingsTheBell) {
  ListRun run;
  for (int i = 0; i < 30; ++i) run.games.Add(*EntryFromStoredText("G\r1.e4 1-0"));
  const struct {
    const char* input;
    const char* tail;
  } cases[] = {
      {"0\n", "... \a"},
      {"31\n", "... \a"},
      {"abc\n", "... \a"},
      {"10\n9\n", "(default is 30)... \a"},
  };
  for (const auto& c : cases) {
    run.list.ListStart = 5;
    const std::string output = ListWith(run, c.input);
    EXPECT_EQ(output.substr(output.size() - std::string(c.tail).size()), c.tail) << c.input;
    EXPECT_EQ(run.list.ListStart, 5) << c.input;
  }
}

}  // namespace
}  // namespace zenthor
