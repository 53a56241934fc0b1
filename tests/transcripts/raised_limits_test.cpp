// The real program with its collection limits raised by the settings
// ZENTHOR_MAX_GAMES and ZENTHOR_MAX_GAME_TEXT, on collections too large to
// keep as fixtures: they are written by the test into a scratch folder. A
// collection of more than 65,536 games (game numbers past 16 bits) is loaded,
// listed, searched, saved from and shown; a game of 100,000 characters with
// clock and evaluation comments is loaded, shown, found, searched for and
// saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kRunLimit = std::chrono::seconds(300);

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

struct ProgramRun {
  int status = -1;
  std::string output;  // standard output
  std::string errors;  // standard error
};

// A scratch folder, removed afterwards unless the test failed.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "zenthor-limits-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    if (!::testing::Test::HasFailure()) fs::remove_all(path_);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Runs the program in folder with the collection as its argument, the
// settings added to a plain environment and input typed.
ProgramRun RunProgram(const fs::path& folder, const std::string& collection, const std::vector<std::string>& settings,
                      const std::string& input) {
  WriteFile(folder / ".input", input);
  std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=/nonexistent", "ZENTHOR_VIEWER=none",
                                  "ZENTHOR_EDITOR=/nonexistent/editor", "ZENTHOR_RANDOM_SEED=1"};
  env.insert(env.end(), settings.begin(), settings.end());
  const zenthor::testing_support::ProgramEnd end = zenthor::testing_support::RunProgramWith(
      {ZENTHOR_PROGRAM, collection}, env, {folder, folder / ".input", folder / ".stdout", folder / ".stderr"},
      kRunLimit);
  EXPECT_FALSE(end.timedOut) << "the program did not end within the time limit";
  return {end.status, ReadFile(folder / ".stdout"), ReadFile(folder / ".stderr")};
}

// ---- More than 65,536 games ----------------------------------------------

constexpr int kManyGames = 70000;

// Every thousandth game opens 1.d4 d5 2.c4 e6 and is drawn; the others open
// 1.e4 e5 2.Nf3 Nc6 and are won by White.
bool QueensGambit(int n) { return n % 1000 == 0; }

std::string ManyGamesFile() {
  std::string file;
  file.reserve(static_cast<std::size_t>(kManyGames) * 140);
  for (int n = 1; n <= kManyGames; ++n) {
    const std::string number = std::to_string(n);
    const bool gambit = QueensGambit(n);
    file += "[Event \"Limits " + number + "\"]\r\n[Date \"2024.01.01\"]\r\n[White \"White " + number +
            "\"]\r\n[Black \"Black " + number + "\"]\r\n[Result \"" + (gambit ? "1/2-1/2" : "1-0") + "\"]\r\n\r\n" +
            (gambit ? "1. d4 d5 2. c4 e6 1/2-1/2" : "1. e4 e5 2. Nf3 Nc6 1-0") + "\r\n\r\n";
  }
  return file;
}

std::string Padded(const std::string& text, std::size_t width) { return text + std::string(width - text.size(), ' '); }

// The list line of game n: its number as wide as the largest (five digits),
// and every column after it as in a smaller collection, up to the year.
std::string ListLine(int n) {
  const std::string number = std::to_string(n);
  return std::string(5 - number.size(), ' ') + number + " " + Padded("White " + number, 15) + std::string(5, ' ') +
         (QueensGambit(n) ? " " : "<") + " " + Padded("Black " + number, 15) + std::string(9, ' ') +
         Padded("Limits " + number, 20) + "2024";
}

TEST(RaisedLimitsTest, CollectionPastSixteenBitGameNumbers) {
  Scratch scratch;
  WriteFile(scratch.path() / "big.pgn", ManyGamesFile());
  WriteFile(scratch.path() / "line.pos", "1.d4 d5 2.c4 e6 1/2\r\n");
  const std::string input =
      "l\n69990\n\n"                     // the last page
      "f\nBlack 69999\n"                 // find one game
      "f*\nLimits 7000\n\nn\n"           // find two and save them to toss.txt
      "p\nline.pos\ny\npos.txt\nn\n"     // a position search, saved to pos.txt
      "69999\n\n"                        // game 69999, then an empty line for 70000
      "s\nlast.txt\nn\n"                 // save the game shown
      "q\n";
  const ProgramRun run = RunProgram(scratch.path(), "big.pgn", {"ZENTHOR_MAX_GAMES=0"}, input);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  const std::string& out = run.output;
  EXPECT_NE(out.find("\n 70000 Games read from big.pgn\n"), std::string::npos);
  EXPECT_NE(out.find("game number (1-70000) > "), std::string::npos);

  // The last page: the default end is the last game.
  std::string page = " Ending game number (default is 70000)... \n";
  for (int n = 69990; n <= kManyGames; ++n) page += ListLine(n) + "\n";
  EXPECT_NE(out.find(page), std::string::npos) << out.substr(0, 4000);

  // "f": the one game.
  EXPECT_NE(out.find("> \n" + ListLine(69999) + "\n\n Enter Option"), std::string::npos);
  // "f*": games 7000 and 70000, saved in number order.
  EXPECT_NE(out.find("> \n" + ListLine(7000) + "\n" + ListLine(70000) + "\n"), std::string::npos);
  EXPECT_NE(out.find(" 2 games written to toss.txt"), std::string::npos);
  const std::string toss = ReadFile(scratch.path() / "toss.txt");
  EXPECT_EQ(Occurrences(toss, "[Event "), 2u);
  EXPECT_LT(toss.find("[Event \"Limits 7000\"]"), toss.find("[Event \"Limits 70000\"]"));

  // "p": every thousandth game, those past 65,536 too; none skipped.
  for (int n = 1000; n <= kManyGames; n += 1000) EXPECT_NE(out.find("\n" + ListLine(n) + "\n"), std::string::npos) << n;
  EXPECT_EQ(out.find("skipped"), std::string::npos);
  EXPECT_NE(out.find(" 70 games written to pos.txt"), std::string::npos);
  const std::string found = ReadFile(scratch.path() / "pos.txt");
  EXPECT_EQ(Occurrences(found, "1.d4 d5 2.c4 e6 1/2-1/2"), 70u);
  EXPECT_NE(found.find("[Event \"Limits 66000\"]"), std::string::npos);

  // Game 69999, and after it the empty line shows game 70000.
  EXPECT_NE(out.find("> 69999\n[Event \"Limits 69999\"]\n"), std::string::npos);
  EXPECT_NE(out.find("> 70000\n[Event \"Limits 70000\"]\n"), std::string::npos);
  EXPECT_NE(out.find(" Game 70000 saved to last.txt"), std::string::npos);
  EXPECT_NE(ReadFile(scratch.path() / "last.txt").find("[Event \"Limits 70000\"]\r\n"), std::string::npos);
}

// ---- A game of 100,000 characters ----------------------------------------

// A game as an online server exports it with clock and evaluation comments
// after every move, and a long introduction before move 1 (past 65,536
// characters). The knights go out and back for 148 moves; then 149.e4 e5
// 150.d4 exd4. No line ends with a result.
std::string LongGameMove(int move, bool white) {
  if (move == 149) return white ? "e4" : "e5";
  if (move == 150) return white ? "d4" : "exd4";
  const bool out = move % 2 == 1;
  return white ? (out ? "Nf3" : "Ng1") : (out ? "Nf6" : "Ng8");
}

// The moves of the long game without comments: a position file for "p".
std::string LongGameLine() {
  std::string line;
  for (int move = 1; move <= 150; ++move) {
    line += std::to_string(move) + "." + LongGameMove(move, true) + " " + LongGameMove(move, false) + "\r\n";
  }
  return line + "0-1\r\n";
}

std::string LongGameFile() {
  std::string game = "[Event \"Long\"]\r\n[White \"Clock, Carl\"]\r\n[Black \"Eval, Erin\"]\r\n[Result \"0-1\"]\r\n\r\n";
  while (game.size() < 70000) game += "{ An introduction that runs on and on, line after line, about nothing. }\r\n";
  auto comment = [](int halfMove) {
    const int seconds = 3000 - halfMove * 10;  // 0:00:00 at the last move
    return "{ [%eval 0." + std::to_string(halfMove % 90 + 10) + "] [%clk " + std::to_string(seconds / 3600) + ":" +
           std::to_string(seconds / 60 % 60 / 10) + std::to_string(seconds / 60 % 10) + ":" +
           std::to_string(seconds % 60 / 10) + std::to_string(seconds % 10) + "] A remark on the move and the plans of both sides, in a few words. }";
  };
  for (int move = 1; move <= 150; ++move) {
    const std::string number = std::to_string(move);
    game += number + ". " + LongGameMove(move, true) + " " + comment(2 * move - 1) + "\r\n" + number + "... " +
            LongGameMove(move, false) + " " + comment(2 * move) + "\r\n";
  }
  game += "{ White resigns. } 0-1\r\n";
  return game;
}

TEST(RaisedLimitsTest, HundredThousandCharacterGameLoadsAndReplays) {
  Scratch scratch;
  const std::string file = LongGameFile();
  ASSERT_GT(file.size(), 100000u);
  WriteFile(scratch.path() / "long.pgn", file + "\r\n1. e4 e5 1-0\r\n");
  WriteFile(scratch.path() / "line.pos", LongGameLine());

  // Within the default limit the long game is refused piece by piece, each
  // time with a note on standard error.
  const ProgramRun limited = RunProgram(scratch.path(), "long.pgn", {}, std::string(100, '\n') + "q\n");
  EXPECT_NE(limited.output.find("\nToo much game text preceding terminator\n"), std::string::npos);
  EXPECT_EQ(limited.output.find("Clock, Carl"), std::string::npos);
  EXPECT_NE(limited.errors.find("ZENTHOR_MAX_GAME_TEXT"), std::string::npos);

  const std::string input =
      "1\n"                    // show it
      "u\niccf.txt\n"          // save it with ICCF numbers: every move replayed
      "f\n0:00:00\n"           // the clock of the last move is found
      "p\nline.pos\nn\n"       // its position after the last move is found
      "q\n";
  const ProgramRun run = RunProgram(scratch.path(), "long.pgn", {"ZENTHOR_MAX_GAME_TEXT=200000"}, input);
  ASSERT_EQ(run.status, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  EXPECT_NE(run.output.find("\n    2 Games read from long.pgn\n"), std::string::npos);
  EXPECT_EQ(run.output.find("Processing Incomplete"), std::string::npos);
  EXPECT_EQ(run.output.find("Bad move"), std::string::npos);
  const std::string iccf = ReadFile(scratch.path() / "iccf.txt");
  EXPECT_NE(iccf.find("148.Ng1 {6371}\t148...Ng8 {6678}\r\n149.e4 {5254}\t149...e5 {5755}\r\n"
                      "150.d4 {4244}\t150...exd4 {5544}\r\n0-1\r\n"),
            std::string::npos)
      << iccf.substr(std::min<std::size_t>(iccf.size(), iccf.size() - 300));
  EXPECT_NE(run.output.find("> \n   1 Clock, Carl"), std::string::npos);
  const std::size_t search = run.output.find(" Enter Filename of Line Position file > ");
  ASSERT_NE(search, std::string::npos);
  EXPECT_NE(run.output.find("\n   1 Clock, Carl", search), std::string::npos) << run.output.substr(search);
}

}  // namespace
