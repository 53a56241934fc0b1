#include "viewer/decoded_board.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/viewer/sample_game.h"

namespace zenthor::viewer {
namespace {

TEST(DecodeSquareCode, EveryCodeGivesItsPieceAndColour) {
  struct Case {
    std::uint8_t code;
    char piece;
    char colour;
  };
  const Case cases[] = {
      {0, ' ', ' '},  {1, ' ', ' '},  {2, 'P', 'W'},  {3, 'P', 'B'},  {4, 'N', 'W'},  {5, 'N', 'B'},
      {6, 'B', 'W'},  {7, 'B', 'B'},  {8, 'R', 'W'},  {9, 'R', 'B'},  {10, 'Q', 'W'}, {11, 'Q', 'B'},
      {12, 'K', 'W'}, {13, 'K', 'B'}, {14, ' ', ' '}, {15, ' ', ' '},
  };
  for (const Case& c : cases) {
    const DecodedSquare square = DecodeSquareCode(c.code);
    EXPECT_EQ(square.piece, c.piece) << "code " << int{c.code};
    EXPECT_EQ(square.colour, c.colour) << "code " << int{c.code};
  }
}

// The list is read from its bytes as laid out, not through the structure:
// byte 8 + 32 i + k holds rank k / 4 + 1, files 2 (k % 4) + 1 and the next.
TEST(DecodeListBoard, ReadsTheByteLayoutOfARawBuffer) {
  std::vector<unsigned char> bytes(kBoardListBytes + 1, 0);
  unsigned char* list = bytes.data() + 1;  // deliberately misaligned
  const std::int16_t last = 2;
  std::memcpy(list, &last, sizeof last);
  unsigned char* board2 = list + 8 + 2 * 32;
  board2[0] = 0xC5;   // a1 white king, b1 black knight
  board2[3] = 0x0F;   // h1 passed-over square (black): empty
  board2[31] = 0x3E;  // g8 black pawn, h8 passed-over square (white): empty
  board2[17] = 0xA0;  // c5 white queen

  EXPECT_EQ(ReadLastIndex(list), 2);
  const DecodedBoard squares = DecodeListBoard(list, 2);
  EXPECT_EQ(squares[0][0], (DecodedSquare{'K', 'W'}));
  EXPECT_EQ(squares[0][1], (DecodedSquare{'N', 'B'}));
  EXPECT_EQ(squares[0][7], DecodedSquare{});
  EXPECT_EQ(squares[4][2], (DecodedSquare{'Q', 'W'}));
  EXPECT_EQ(squares[7][6], (DecodedSquare{'P', 'B'}));
  EXPECT_EQ(squares[7][7], DecodedSquare{});
  int pieces = 0;
  for (const auto& rank : squares) {
    for (const DecodedSquare& square : rank) pieces += square.piece != ' ';
  }
  EXPECT_EQ(pieces, 4);
}

TEST(DecodeListBoard, StartingPositionOfTheSampleGame) {
  const BoardList list = testing::SampleGame();
  const DecodedBoard squares = DecodeListBoard(&list, 0);
  EXPECT_EQ(squares[0][4], (DecodedSquare{'K', 'W'}));  // e1
  EXPECT_EQ(squares[7][3], (DecodedSquare{'Q', 'B'}));  // d8
  EXPECT_EQ(squares[1][0], (DecodedSquare{'P', 'W'}));  // a2
  EXPECT_EQ(squares[6][7], (DecodedSquare{'P', 'B'}));  // h7
  EXPECT_EQ(squares[3][3], DecodedSquare{});            // d4
}

TEST(IsValidLastIndex, AcceptsOnlyTheListsRoom) {
  EXPECT_TRUE(IsValidLastIndex(0));
  EXPECT_TRUE(IsValidLastIndex(400));
  EXPECT_FALSE(IsValidLastIndex(-1));
  EXPECT_FALSE(IsValidLastIndex(401));
}

}  // namespace
}  // namespace zenthor::viewer
