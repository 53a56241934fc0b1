/*
 * Tests WriteGameText, which writes each CR-separated stored line as a CRLF line and starts each
 * game with an empty line. One empty line goes between the tags and the moves. A write that fails
 * ends the run with code 999.
 */
#include "collection/write_game_text.h"

#include <gtest/gtest.h>

#include "base/error_reporting.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::TempFolder;

TEST(WriteGameTextTest, CrLfLinesAndOneEmptyLineBetweenTagsAndMoves) {
  TempFolder folder;
  {
    platform::TextFileWriter file;
    ASSERT_TRUE(file.Create("out.pgn"));
    WriteGameText(file, "[White \"A\"]\r[Black \"B\"]\r1.e4 e5\r2.Nf3 1-0");
    WriteGameText(file, "Smith - Jones\r1.d4 d5 0-1");
    WriteGameText(file, "[A \"x\"]\r1.c4 [B]\r1.c5 1-0");  // only the first "]" CR "1" gets the empty line
  }
  // The dash-line game has no "]" CR "1" and so gets no empty line inside.
  EXPECT_EQ(TempFolder::Read("out.pgn"),
            "\r\n[White \"A\"]\r\n[Black \"B\"]\r\n\r\n1.e4 e5\r\n2.Nf3 1-0\r\n"
            "\r\nSmith - Jones\r\n1.d4 d5 0-1\r\n"
            "\r\n[A \"x\"]\r\n\r\n1.c4 [B]\r\n1.c5 1-0\r\n");
}

// Writes to /dev/full fail, so CheckIoResult at 614 reports and exits. The exit check sees only
// the low eight bits of 999.
TEST(WriteGameTextDeathTest, FailedWriteEndsTheRunWith999) {
  EXPECT_EXIT(
      {
        platform::TextFileWriter file;
        if (!file.Create("/dev/full")) std::abort();
        WriteGameText(file, std::string(100000, 'x').c_str());
        file.Close();
        CheckIoResult(file, 614);
        std::exit(0);
      },
      testing::ExitedWithCode(999 & 0xFF), "An I/O error has occurred at 614. The result code is 101");
}

}  // namespace
}  // namespace zenthor
