// Replay requests and the services built on them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/en_passant_marks.h"
#include "interpreter/replay.h"
#include "interpreter/replay_services.h"
#include "tests/interpreter/game_entries.h"
#include "tests/rules/test_board.h"

namespace zenthor {
namespace {

using testing::MakeEntry;
using testing::PlacementOf;

// Each test gets a fresh game, and Played and Placement read whatever state the last replay left
// in it.
struct ReplayFixture : ::testing::Test {
  ErrorReporter reporter;
  ChessGame game{reporter};

  // Lists the stored moves in the model's own spelling, from half-move 1 onward.
  std::vector<std::string> Played() const {
    std::vector<std::string> moves;
    for (int n = 1; n <= game.halfMovesPlayed(); ++n) moves.push_back(game.WriteSan(n).str());
    return moves;
  }
  // Reduces the exported board to its FEN piece placement for comparison.
  std::string Placement() const {
    Board board;
    game.ExportBoard(board, true);
    return PlacementOf(board);
  }
};

// A game of n half-moves: knights out and back.
std::string KnightShuffle(int halfMoves) {
  // Four half-moves bring both knights home, so a text of any length stays legal. For example,
  // KnightShuffle(3) gives "1.Nf3 Nf6 2.Ng1".
  static const char* const kCycle[4] = {"Nf3", "Nf6", "Ng1", "Ng8"};
  std::string text;
  for (int i = 0; i < halfMoves; ++i) {
    // Only White's half-moves (even i) get a move number, taken from i / 2 + 1.
    if (i % 2 == 0) text += std::to_string(i / 2 + 1) + ".";
    text += kCycle[i % 4];
    text += ' ';
  }
  // Removes the blank left after the last move.
  text.pop_back();
  return text;
}

TEST_F(ReplayFixture, SkipsCommentsVariationsAndGlyphs) {
  ReplayRequest request;
  // After a successful run the sections string is left empty, as the last expectation below shows.
  // Every new run therefore sets it again. The tests that read request.board ask for "CarAnnBrd".
  request.sections = "CarAnn";
  request.limit = MaxHalfMoves;
  ASSERT_TRUE(RunReplay(game, request, "1.e4 {best} e5 (1...c5) 2.Nf3 $1 Nc6"));
  EXPECT_EQ(request.playedCount, 4);
  EXPECT_EQ(Played(), (std::vector<std::string>{"e4", "e5", "Nf3", "Nc6"}));
  EXPECT_TRUE(request.sections.empty());
}

TEST_F(ReplayFixture, BadMoveIsNamedAndThePositionStaysBeforeIt) {
  ReplayRequest request;
  request.sections = "CarAnnBrd";
  request.limit = MaxHalfMoves;
  // White has no knight that can reach f6. The message quotes the move together with its number,
  // and the game stays at the two half-moves before it.
  EXPECT_FALSE(RunReplay(game, request, "1.e4 e5 2.Nf6"));
  EXPECT_EQ(request.message, "Bad move: (2.Nf6)");
  EXPECT_EQ(game.halfMovesPlayed(), 2);
  EXPECT_EQ(Placement(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR");

  request.sections = "CarAnn";
  EXPECT_FALSE(RunReplay(game, request, "1.e4 e5 2.Nf3 Nc6 3.Bb5 a6 4.Bxc6 dxc6 5.Nxe5 Qd4 6.Nf3 Qxe4+ 7.Kf1 Qxc2 "
                                         "8.Nc3 Bg4 9.d3 Bxf3 10.gxf3 Qxd3+ 11.Kg2 Nf6 12.Re1 Nxe4"));
  // The failing move is Black's, and it is labelled "12..." even though the text gives Black no
  // move number.
  EXPECT_EQ(request.message, "Bad move: (12...Nxe4)");
}

TEST_F(ReplayFixture, CastlingAndMoveNumbersInEveryStyle) {
  // Each spelling must reach seven half-moves with castling stored as "0-0". This includes a stray
  // number ("20") before "4.0-0", a blank after the period, and Black numbers written "1...".
  const char* const texts[] = {"1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.O-O", "1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.0-0",
                               "1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.00", "1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4 0-0",
                               "1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4. 00", "1 e4 e5 2 Nf3 Nc6 3 Bc4 Bc5 4 o-o",
                               "1.e4 1...e5 2.Nf3 2...Nc6 3.Bc4 3...Bc5 4.O-O",
                               "1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 20 4.0-0"};
  for (const char* text : texts) {
    ReplayRequest request;
    request.sections = "CarAnn";
    request.limit = MaxHalfMoves;
    ASSERT_TRUE(RunReplay(game, request, text)) << text << ": " << request.message;
    EXPECT_EQ(request.playedCount, 7) << text;
    EXPECT_EQ(game.WriteSan(7).str(), "0-0") << text;
  }
  // Black castles queen side written '000' after a move number.
  ReplayRequest request;
  request.sections = "CarAnn";
  request.limit = MaxHalfMoves;
  // The first "000" follows White's move number and the second follows Black's, so each side's
  // queen-side castling is read from the same bare spelling.
  ASSERT_TRUE(RunReplay(game, request, "1.d4 d5 2.Nc3 Nc6 3.Bf4 Bf5 4.Qd2 Qd7 5.000 5...000")) << request.message;
  EXPECT_EQ(game.WriteSan(9).str(), "0-0-0");
  EXPECT_EQ(game.WriteSan(10).str(), "0-0-0");
}

TEST_F(ReplayFixture, LimitStopsTheReplayAndZeroPlaysOnlyTheFirstMove) {
  ReplayRequest request;
  request.sections = "CarAnnBrd";
  // The text holds four half-moves, but the limit stops after the third. The board returned is the
  // position after 2.Nf3.
  request.limit = 3;
  ASSERT_TRUE(RunReplay(game, request, "1.e4 e5 2.Nf3 Nc6"));
  EXPECT_EQ(request.playedCount, 3);
  EXPECT_EQ(PlacementOf(request.board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");

  request.limit = 0;
  ASSERT_TRUE(RunReplay(game, request, "1.e4 e5 2.Nf3 Nc6"));
  EXPECT_EQ(request.playedCount, 1);
  // The same zero limit plays nothing when a blank follows "1.", so the first-move case depends on
  // how the first move is written.
  ASSERT_TRUE(RunReplay(game, request, "1. e4 e5"));
  EXPECT_EQ(request.playedCount, 0);
}

TEST_F(ReplayFixture, TextLengthEndsTheMoveTextBeforeTheResult) {
  const GameEntry entry = MakeEntry("1.e4 e5 2.Nf3", "1-0");
  ReplayRequest request;
  request.sections = "CarAnn";
  request.limit = MaxHalfMoves;
  // moveLength covers "1.e4 e5 2.Nf3" only, so the " 1-0" that MakeEntry appends is never read.
  request.textLength = entry.moveLength;
  const char* moveText = entry.Text() + entry.moveStart;
  ASSERT_TRUE(RunReplay(game, request, moveText)) << request.message;
  EXPECT_EQ(request.playedCount, 3);
  request.sections = "CarAnn";
  request.textLength = 0;  // the whole text, result included
  // With textLength 0 the text runs to its terminator, and "1-0" is taken as Black's second move,
  // which fails.
  EXPECT_FALSE(RunReplay(game, request, moveText));
  EXPECT_EQ(request.message, "Bad move: (2...1-0)");
}

TEST_F(ReplayFixture, CallersBufferEndsTheTextAtABlankWhenTooSmall) {
  // textLength 13 asks for all of "1.e4 e5 2.Nf3". Because the buffer is smaller, the text is cut
  // back to the blank after "e5", so the fragment "2.N" is never tried and two half-moves are
  // played.
  std::vector<char> buffer(12);  // room for 11 characters: "1.e4 e5 2.N"
  ReplayRequest request;
  request.sections = "CarAnn";
  request.limit = MaxHalfMoves;
  request.textLength = 13;
  request.buffer = buffer.data();
  request.bufferSize = buffer.size();
  ASSERT_TRUE(RunReplay(game, request, "1.e4 e5 2.Nf3")) << request.message;
  EXPECT_EQ(request.playedCount, 2);
}

TEST_F(ReplayFixture, CountAndBoardsAtTheEndOfTheGame) {
  const GameEntry six = MakeEntry("1.e4 e5 2.Nf3 Nc6 3.Bb5 a6");
  const HalfMoveCount count = CountHalfMoves(game, six);
  ASSERT_TRUE(count.ok);
  EXPECT_EQ(count.count, 6);

  // Asking for a half-move past the end is an error for BoardAtHalfMove. BoardAfter instead stops
  // at the game's end and reports the count it reached (6).
  const ReplayPosition past = BoardAtHalfMove(game, six, 7);
  EXPECT_FALSE(past.ok);
  EXPECT_EQ(past.message, "game end passed");
  const ReplayPosition after = BoardAfter(game, six, 7);
  ASSERT_TRUE(after.ok);
  EXPECT_EQ(after.count, 6);
  EXPECT_EQ(PlacementOf(after.board), "r1bqkbnr/1ppp1ppp/p1n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R");
  const ReplayPosition exact = BoardAtHalfMove(game, six, 3);
  ASSERT_TRUE(exact.ok);
  EXPECT_EQ(PlacementOf(exact.board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R");

  std::vector<char> buffer;
  // An empty caller vector is passed, and the position after 1...e5 still comes back.
  const ReplayPosition buffered = BoardAfter(game, six, 2, &buffer);
  ASSERT_TRUE(buffered.ok);
  EXPECT_EQ(PlacementOf(buffered.board), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR");

  const HalfMoveCount bad = CountHalfMoves(game, MakeEntry("1.e4 e5 2.Ke3"));
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.message, "Bad move: (2.Ke3)");
  EXPECT_EQ(bad.count, 2);  // the moves played before it
}

TEST_F(ReplayFixture, ModelHoldsFourHundredHalfMoves) {
  // The text holds 500 half-moves, but counting stops at 400, so half-move 450 lies past the
  // game's end. The game is left holding its 400 half-moves.
  const GameEntry long500 = MakeEntry(KnightShuffle(500));
  const HalfMoveCount count = CountHalfMoves(game, long500);
  ASSERT_TRUE(count.ok) << count.message;
  EXPECT_EQ(count.count, 400);
  const ReplayPosition at450 = BoardAtHalfMove(game, long500, 450);
  EXPECT_FALSE(at450.ok);
  EXPECT_EQ(at450.message, "game end passed");
  EXPECT_EQ(game.halfMovesPlayed(), 400);
  EXPECT_TRUE(BoardAtHalfMove(game, long500, 400).ok);
}

// A request straight to RunReplay with a limit beyond the model's capacity
// stops at MaxHalfMoves, whatever the text holds.
TEST_F(ReplayFixture, LimitAboveTheModelsCapacityCountsAsFourHundred) {
  const std::string text = KnightShuffle(500);
  // The limit is a 16-bit field, and 32767 is its largest value.
  for (const std::int16_t limit : {std::int16_t{401}, std::int16_t{450}, std::int16_t{32767}}) {
    ReplayRequest request;
    request.sections = "CarAnnBrd";
    request.limit = limit;
    ASSERT_TRUE(RunReplay(game, request, text.c_str())) << request.message;
    EXPECT_EQ(request.playedCount, MaxHalfMoves) << limit;
    EXPECT_EQ(game.halfMovesPlayed(), MaxHalfMoves) << limit;
  }
}

TEST_F(ReplayFixture, HalfMoveLabels) {
  const GameEntry game1 = MakeEntry("1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.O-O d6 5.d3 h6 6.h3 a6 7.a3 b6 8.b3 g6 9.g3 "
                                    "Bb7 10.Nc3 Nge7 11.Be3 Bxe3 12.fxe3 Nf6 13.0-0-0");
  // Labels put "." after White's move number and "..." after Black's, and they keep the text's own
  // spelling, "4.O-O" with letters and "13.0-0-0" with zeros.
  EXPECT_EQ(HalfMoveLabel(game, game1, 1), "1.e4");
  EXPECT_EQ(HalfMoveLabel(game, game1, 2), "1...e5");
  EXPECT_EQ(HalfMoveLabel(game, game1, 7), "4.O-O");
  EXPECT_EQ(HalfMoveLabel(game, game1, 24), "12...Nf6");
  EXPECT_EQ(HalfMoveLabel(game, game1, 25), "13.0-0-0");
  const GameEntry game2 = MakeEntry("1.e4 e5 2.Nf3 Nc6 3.Bc4 Bc5 4.d3 d6 5.h3 h6 6.a3 a6 7.Bg5 Qd7 8.Nc3 g6 "
                                    "9.Nd5 b6 10.Nf6+ Kd8 11.Ng4 Kc8 12.Nh2 Nf6 13.Bxf6 Bd4 14.Bxd4");
  EXPECT_EQ(HalfMoveLabel(game, game2, 24), "12...Nf6");
  EXPECT_EQ(HalfMoveLabel(game, game2, 25), "13.Bxf6");
  // Every expected label is at most eight characters long, so "12...Nxh6" comes back without its
  // last character.
  EXPECT_EQ(HalfMoveLabel(game, MakeEntry("1.e4 e5 2.Nf3 Nc6 3.Nc3 Nf6 4.d4 h6 5.a3 a6 6.h3 b6 7.g3 g6 8.Bd3 Bb7 "
                                          "9.Be3 Bg7 10.Qe2 O-O 11.Qf1 Qe7 12.Bxh6 Nxh6"),
                          24),
            "12...Nxh");
  EXPECT_EQ(HalfMoveLabel(game, MakeEntry("1.Ke2 e5"), 1), "???");
}

TEST_F(ReplayFixture, TextUpToHalfMove) {
  const GameEntry entry = MakeEntry("1.e4 e5 2.Nf3 {main line} Nc6 3.O-O-O?? 3...0-0");
  EXPECT_EQ(TextUpToHalfMove(game, entry, 3), "e4 e5 Nf3");
  EXPECT_EQ(TextUpToHalfMove(game, entry, 1), "e4");
  EXPECT_EQ(TextUpToHalfMove(game, entry, 6), "e4 e5 Nf3 Nc6 O-O-O?? 0-0");
  EXPECT_EQ(TextUpToHalfMove(game, entry, 7), std::nullopt);
  EXPECT_EQ(TextUpToHalfMove(game, MakeEntry("1.e5 e4"), 1), std::nullopt);
}

TEST_F(ReplayFixture, EnPassantMarksAfterTheCaptureTurnIntoBlanks) {
  const struct {
    const char* text;
    const char* blanked;
  } cases[] = {
      // At a line's end, glued to the next move, before black's move number.
      {"1.e4 a6 2.e5 d5 3.exd6 e.p.\rcxd6", "1.e4 a6 2.e5 d5 3.exd6     \rcxd6"},
      {"1.e4 a6 2.e5 d5 3.exd6 e.p.Nc6", "1.e4 a6 2.e5 d5 3.exd6     Nc6"},
      {"1.e4 a6 2.e5 d5 3.exd6 EP 3...Nc6", "1.e4 a6 2.e5 d5 3.exd6    3...Nc6"},
      // Not after an en-passant capture; not after the first bad move.
      {"1.e4 d5 2.exd5 ep Qxd5", "1.e4 d5 2.exd5 ep Qxd5"},
      {"1.e4 a6 2.e5 d5 3.exd6 ep ep", "1.e4 a6 2.e5 d5 3.exd6    ep"},
      {"1.e4 a6 2.e4 d5 3.exd6 ep", "1.e4 a6 2.e4 d5 3.exd6 ep"},
      // A word that only begins like a mark.
      {"1.e4 a6 2.e5 d5 3.exd6 epx", "1.e4 a6 2.e5 d5 3.exd6 epx"},
  };
  // Marks become blanks of the same length ("e.p." becomes four blanks), so the text keeps its
  // length. Only the first mark after an en-passant capture is blanked, and nothing after the
  // text's first illegal move ("2.e4" onto an occupied square).
  for (const auto& c : cases) {
    std::string text = c.text;
    BlankEnPassantMarks(game, text.data(), text.size());
    EXPECT_EQ(text, c.blanked) << c.text;
  }
  // A mark glued to letters on either side, as in "exd5ep", "Sep" or "epx", is rejected.
  // Punctuation may touch it, such as the period in "e.p.Nf3" or the brackets in "(EP)".
  for (const char* text : {"1.e4 d5 2.exd5ep", "1.e4 Pe5", "1.e4 Sep", "1.e4 epx"}) {
    EXPECT_FALSE(MayHoldEnPassantMark(text)) << text;
  }
  for (const char* text : {"1.e4 ep", "e.p.Nf3", "1.e4\r(EP)", "1.e4 E.p"}) {
    EXPECT_TRUE(MayHoldEnPassantMark(text)) << text;
  }
}

// Braces, parentheses and square brackets share one depth count, so "{a (nested] comment}" is
// removed whole. A "$" goes together with the digits that follow it, and each removal leaves a
// single blank.
TEST(StripAnnotations, BracketsShareOneDepthAndGlyphsGoWithTheirDigits) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"1.e4 {good} e5", "1.e4 e5"},
      {"1.e4 (1.d4 d5 (1...Nf6)) e5 [%clk 0:01] 2.Nf3", "1.e4 e5 2.Nf3"},
      {"1.e4 $1 e5 $14 2.Nf3", "1.e4 e5 2.Nf3"},
      {"1.e4 {a (nested] comment} e5", "1.e4 e5"},
      // A stray closing bracket leaves the next bracketed text in place.
      {"1.e4 ) e5 {x} 2.Nf3", "1.e4 e5 {x 2.Nf3"},
      {"1.e4 $ e5", "1.e4 e5"},
      {"", ""},
  };
  // The text is stripped in place through its data pointer, and the empty string stays empty.
  for (const Case& c : cases) {
    std::string text = c.in;
    StripAnnotations(text.data());
    EXPECT_STREQ(text.c_str(), c.out) << c.in;
  }
}

}  // namespace
}  // namespace zenthor
