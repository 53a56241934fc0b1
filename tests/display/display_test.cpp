#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display/pack_position.h"
#include "display/show_game.h"
#include "interpreter/replay_services.h"
#include "rules/chess_game.h"
#include "shell/cycle_storage.h"
#include "shell/run_state.h"
#include "tests/rules/test_board.h"

namespace zenthor {
namespace {

struct CleanCase {
  const char* moveText;
  const char* cleaned;
};

TEST(CleanMoveTextTest, RemovesCommentsVariationsGlyphsAndBlackNumbers) {
  const CleanCase cases[] = {
      {"1.e4 {best} e5 (1...c5 2.Nf3) 2.Nf3", "1.e4 e5 2.Nf3"},
      // A stray closing bracket blanks everything after it.
      {"1.e4 {good} e5 ) 2.Nf3", "1.e4 e5"},
      // All four bracket kinds share one depth.
      {"1.e4 <x> e5 [y] 2.Nf3 {z}", "1.e4 e5 2.Nf3"},
      // Line breaks become blanks; a blank after a period goes.
      {"1. e4 e5\r2. Nf3 {c}", "1.e4 e5 2.Nf3"},
      // Black's move numbers go, white's stay.
      {"1.e4 {c} 1...e5 2.Nf3 2...Nc6", "1.e4 e5 2.Nf3 Nc6"},
      // The first three characters are never examined: of '1...' only the
      // third period goes.
      {"1...e5 {c} 2.Nf3", "1.. e5 2.Nf3"},
      // Numeric annotation glyphs go with their digits.
      {"1.e4 $1 e5 $14 2.Nf3", "1.e4 e5 2.Nf3"},
      {"{only a comment}", ""},
  };
  for (const CleanCase& c : cases) {
    EXPECT_EQ(CleanMoveText(c.moveText), c.cleaned) << c.moveText;
  }
}

TEST(CleanMoveTextTest, BracesParenthesesGlyphsAndBlackNumbersAskForCleaning) {
  EXPECT_TRUE(NeedsCleaning("1.e4 {c} e5"));
  EXPECT_TRUE(NeedsCleaning("1.e4 (1.d4) e5"));
  EXPECT_TRUE(NeedsCleaning("1.e4 $1 e5"));
  EXPECT_TRUE(NeedsCleaning("1.e4 1...e5"));
  EXPECT_FALSE(NeedsCleaning("1.e4 [x] e5 <y>"));
  EXPECT_FALSE(NeedsCleaning("1.e4 e5 2.Nf3"));
}

TEST(PackPositionTest, PacksPiecesColoursAndThePassedOverSquare) {
  ErrorReporter reporter;
  ChessGame game(reporter);
  Board board{};
  game.ExportBoard(board, false);
  PackedBoard start = PackPosition(board);
  // Rank 1: R N B Q K B N R white: codes 8 4 6 10 12 6 4 8.
  const std::uint8_t rank1[] = {0x84, 0x6A, 0xC6, 0x48};
  // Rank 8 is the same in black: each code plus 1.
  const std::uint8_t rank8[] = {0x95, 0x7B, 0xD7, 0x59};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(start.bytes[k], rank1[k]);
    EXPECT_EQ(start.bytes[28 + k], rank8[k]);
    EXPECT_EQ(start.bytes[4 + k], 0x22);   // white pawns
    EXPECT_EQ(start.bytes[24 + k], 0x33);  // black pawns
    EXPECT_EQ(start.bytes[12 + k], 0x00);  // rank 4 empty
  }

  ASSERT_TRUE(game.ApplyMoveText("e4"));
  game.ExportBoard(board, false);
  PackedBoard afterE4 = PackPosition(board);
  EXPECT_EQ(PackedSquareCode(afterE4, 3, 5), 14);  // e3 passed over by white
  EXPECT_EQ(PackedSquareCode(afterE4, 4, 5), 2);   // white pawn on e4
  EXPECT_EQ(PackedSquareCode(afterE4, 2, 5), 0);

  ASSERT_TRUE(game.ApplyMoveText("d5"));
  game.ExportBoard(board, false);
  PackedBoard afterD5 = PackPosition(board);
  EXPECT_EQ(PackedSquareCode(afterD5, 6, 4), 15);  // d6 passed over by black
  EXPECT_EQ(PackedSquareCode(afterD5, 3, 5), 0);   // white's mark is gone
}

class ShowGameTest : public ::testing::Test {
 protected:
  void SetUp() override { setenv("ZENTHOR_VIEWER", "none", 1); }

  void Load(const std::string& text, std::uint16_t moveStart, const std::string& result) {
    GameEntry entry;
    entry.text = text;
    entry.moveStart = moveStart;
    entry.moveLength = static_cast<std::int32_t>(text.size() - moveStart - result.size() - 1);
    run.games.Add(entry);
  }

  std::string Show(int n) {
    ::testing::internal::CaptureStdout();
    if (ShowGame(run.games, n, {*cycle.game, *cycle.tokens, *cycle.boards, *cycle.shownMoves})) run.shownGame = true;
    return ::testing::internal::GetCapturedStdout();
  }

  RunState run;
  CycleStorage cycle;
};

TEST_F(ShowGameTest, FillsTheBoardListKeepsTheMovesAndSetsTheShownFlag) {
  Load("[White \"A\"]\r1.e4 {main} e5 (1...c5) 2.Nf3 $1 Nc6 1-0", 12, "1-0");
  const std::string output = Show(1);
  EXPECT_EQ(output, "1\n[White \"A\"]\n1.e4 {main} e5 (1...c5) 2.Nf3 $1 Nc6 1-0\n");
  EXPECT_TRUE(run.shownGame);
  EXPECT_EQ(cycle.boards->lastIndex, 4);
  EXPECT_EQ(PackedSquareCode(cycle.boards->boards[1], 3, 5), 14);
  EXPECT_EQ(PackedSquareCode(cycle.boards->boards[4], 6, 3), 5);  // black knight on c6
  ASSERT_EQ(cycle.shownMoves->count, 4);
  EXPECT_EQ(std::string(FormatSan(cycle.shownMoves->records[2]).view()), "Nf3");

  // Another replay through the model (a position search, a diagram) does not
  // change the kept moves.
  Load("1.d4 d5 2.c4 e6 3.Nc3 Nf6 1-0", 0, "1-0");
  const HalfMoveCount other = CountHalfMoves(*cycle.game, run.games.Game(2));
  ASSERT_TRUE(other.ok) << other.message;
  ASSERT_EQ(cycle.game->halfMovesPlayed(), 6);
  ASSERT_EQ(cycle.shownMoves->count, 4);
  const char* const kept[] = {"e4", "e5", "Nf3", "Nc6"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(std::string(FormatSan(cycle.shownMoves->records[i]).view()), kept[i]);
}

TEST_F(ShowGameTest, StopsAtTheFirstBadMoveAndReportsIt) {
  Load("1.e4 e5 2.Nf6 Nc6 0-1", 0, "0-1");
  Load("1.Nf6 e5 1-0", 0, "1-0");
  const std::string output = Show(1);
  EXPECT_EQ(output, "1\n1.e4 e5 2.Nf6 Nc6 0-1\n\a\nProcessing Incomplete\n\nBad move: (2.Nf6)\n");
  EXPECT_EQ(cycle.boards->lastIndex, 2);

  EXPECT_EQ(Show(2), "2\n1.Nf6 e5 1-0\n\a\nProcessing Incomplete\n\nBad move: (1.Nf6)\n");
  EXPECT_EQ(cycle.boards->lastIndex, 0);
  EXPECT_EQ(cycle.shownMoves->count, 0);
}

TEST_F(ShowGameTest, AGameWithoutMovesShowsTheStartingPositionAlone) {
  Load("1.; 1/2", 0, "1/2");
  EXPECT_EQ(Show(1), "1\n1.; 1/2\n");
  EXPECT_EQ(cycle.boards->lastIndex, 0);
  EXPECT_EQ(PackedSquareCode(cycle.boards->boards[0], 1, 5), 12);  // white king on e1
}

// What the display plays, every replay service plays alike: castling after a
// move number with a trailing mark, and black's move numbers in a game without
// comments ('19. Nce4 19... Kh7' is stored as '19.Nce4 19...Kh7'). A spelling
// the display refuses is refused alike, with the same report. En passant
// written apart from its capture is dropped alike.
TEST_F(ShowGameTest, EverySpellingTheDisplayPlaysReplaysAlikeInEveryService) {
  // Castling gives check: king side on white's eighth move, queen side too.
  const std::string kingSide = "1.f4 g5 2.fxg5 f6 3.gxf6 Kf7 4.Nf3 Kxf6 5.e3 e6 6.Be2 d6 7.Ng5 e5 8.";
  const std::string queenSide = "1.e4 e5 2.d4 exd4 3.Qxd4 Nc6 4.Qa4 d5 5.exd5 Qxd5 6.Nc3 Qa5 7.Bf4 Kd7 8.";
  // White's e-pawn takes d5 en passant on move 3.
  const std::string kEnPassant = "1.e4 a6 2.e5 d5 3.exd6 ";
  struct Case {
    std::string moveText;
    int halfMoves;        // played by the display and every service
    const char* lastLabel;  // of the last half-move played
    const char* badMove;    // nullptr when every move plays
  } cases[] = {
      {kingSide + "0-0+", 15, "8.0-0+", nullptr},
      {kingSide + "00+", 15, "8.00+", nullptr},
      {kingSide + "O-O+", 15, "8.O-O+", nullptr},
      {kingSide + "o-o+", 15, "8.o-o+", nullptr},
      {kingSide + "0-0", 15, "8.0-0", nullptr},
      {kingSide + "0-0#", 14, "7...e5", "Bad move: (8.0-0#)"},
      {queenSide + "0-0-0+", 15, "8.0-0-0+", nullptr},
      {queenSide + "000+", 15, "8.000+", nullptr},
      {queenSide + "O-O-O+ Ke8", 16, "8...Ke8", nullptr},
      {"1.e4 1...e5 2.Nf3 2...Nf6 3.Bc4 3...Bc5 4.0-0 4...0-0 5.d3", 9, "5.d3", nullptr},
      {"1.e4 e5 2.Nf3 Nf6 3.Bc4 Bc5 4.00 4...00 5.Nce4", 8, "4...00", "Bad move: (5.Nce4)"},
      // En passant written apart belongs to the capture, in any letter case;
      // "e.p." followed by a blank is stored glued to the next word.
      {kEnPassant + "e.p.cxd6 4.Nf3", 7, "4.Nf3", nullptr},
      {kEnPassant + "ep cxd6 4.Nf3", 7, "4.Nf3", nullptr},
      {kEnPassant + "E.P cxd6", 6, "3...cxd6", nullptr},
      {kEnPassant + "(ep) cxd6", 6, "3...cxd6", nullptr},
      {kEnPassant + "e.p.3...cxd6 4.Nf3", 7, "4.Nf3", nullptr},
      {kEnPassant + "e.p.", 5, "3.exd6", nullptr},
      {"1.d4 e5 2.d5 e4 3.f4 exf3 e.p.4.Nxf3", 7, "4.Nxf3", nullptr},
      {"1.e4 a6 2.e5 d5 3.exd6ep cxd6", 6, "3...cxd6", nullptr},
      // Anywhere else the word is read as a move, as before.
      {"1.e4 d5 2.exd5 ep Qxd5", 3, "2.exd5", "Bad move: (2...ep)"},
      {"1.e4 d5 2.exd5 e.p.Qxd5", 3, "2.exd5", "Bad move: (2...e.p.Qxd5)"},
      {kEnPassant + "cxd6 ep", 6, "3...cxd6", "Bad move: (4.ep)"},
  };
  int n = 0;
  for (const Case& c : cases) {
    Load(c.moveText + " 1-0", 0, "1-0");
    ++n;
    const std::string output = Show(n);
    const std::string expected = std::to_string(n) + "\n" + c.moveText + " 1-0\n" +
                                 (c.badMove == nullptr ? "" : std::string("\a\nProcessing Incomplete\n\n") + c.badMove + "\n");
    EXPECT_EQ(output, expected);
    EXPECT_EQ(cycle.boards->lastIndex, c.halfMoves) << c.moveText;
    Board shown{};
    cycle.game->ExportBoard(shown, true);
    const std::string placement = testing::PlacementOf(shown);

    ChessGame& game = *cycle.game;
    const GameEntry& entry = run.games.Game(n);
    const HalfMoveCount count = CountHalfMoves(game, entry);
    EXPECT_EQ(count.ok, c.badMove == nullptr) << c.moveText;
    EXPECT_EQ(count.message, c.badMove == nullptr ? "" : c.badMove) << c.moveText;
    EXPECT_EQ(game.halfMovesPlayed(), c.halfMoves) << c.moveText;
    const ReplayPosition after = BoardAfter(game, entry, MaxHalfMoves);
    const ReplayPosition at = BoardAtHalfMove(game, entry, c.badMove == nullptr ? c.halfMoves : MaxHalfMoves);
    if (c.badMove == nullptr) {
      EXPECT_EQ(count.count, c.halfMoves) << c.moveText;
      EXPECT_EQ(testing::PlacementOf(after.board), placement) << c.moveText;
      EXPECT_TRUE(at.ok) << c.moveText << ": " << at.message;
      EXPECT_EQ(testing::PlacementOf(at.board), placement) << c.moveText;
      EXPECT_EQ(HalfMoveLabel(game, entry, c.halfMoves), std::string(c.lastLabel).substr(0, 8)) << c.moveText;
      const auto text = TextUpToHalfMove(game, entry, c.halfMoves);
      ASSERT_TRUE(text.has_value()) << c.moveText;
      const std::string label = c.lastLabel;
      EXPECT_EQ(text->substr(text->rfind(' ') + 1), label.substr(label.rfind('.') + 1)) << c.moveText;
      EXPECT_EQ(TextUpToHalfMove(game, entry, c.halfMoves + 1), std::nullopt) << c.moveText;
    } else {
      EXPECT_EQ(after.message, c.badMove) << c.moveText;
      EXPECT_EQ(at.message, c.badMove) << c.moveText;
    }
  }
}

}  // namespace
}  // namespace zenthor
