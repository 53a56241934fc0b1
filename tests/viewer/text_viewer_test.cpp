/*
 * Checks the text form of the viewer: FormatTextBoard draws a board below its header line, and
 * PositionHeader writes that line from the index, the last index and the move label.
 */
#include "viewer/text_viewer.h"

#include <gtest/gtest.h>

#include "tests/viewer/sample_game.h"

namespace zenthor::viewer {
namespace {

TEST(FormatTextBoard, ShowsRanksEightToOneWithLettersUnderThePieces) {
  const BoardList list = testing::SampleGame();
  // Board 4 follows 2...d5. White pieces are upper case, Black's lower case, empty squares dots.
  EXPECT_EQ(FormatTextBoard(DecodeListBoard(&list, 4), " Position 4 of 11"),
            " Position 4 of 11\n"
            "8 r n b q k b . r\n"
            "7 p p p . p p p p\n"
            "6 . . . . . n . .\n"  // d6, passed over by the pawn, is empty
            "5 . . . p P . . .\n"
            "4 . . . . . . . .\n"
            "3 . . . . . . . .\n"
            "2 P P P P . P P P\n"
            "1 R N B Q K B N R\n"
            "  a b c d e f g h\n");
}

TEST(PositionHeader, NamesTheMoveThatLedThereAndTheSideToMove) {
  // In these cases an even index goes with White to move and an odd one with Black. With an empty
  // label the "after" part is left out.
  EXPECT_EQ(PositionHeader(12, 80, "6...Nf6"), " Position 12 of 80, after 6...Nf6, White to move");
  EXPECT_EQ(PositionHeader(3, 4, "2.Nf3"), " Position 3 of 4, after 2.Nf3, Black to move");
  EXPECT_EQ(PositionHeader(0, 4, ""), " Position 0 of 4, White to move");
}

}  // namespace
}  // namespace zenthor::viewer
