#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/io_result.h"
#include "platform/line_ends.h"
#include "tests/support/temp_folder.h"

namespace zenthor::platform {
namespace {

using testing_support::TempFolder;

std::vector<std::string> ReadAll(const std::string& bytes) {
  TempFolder::Write("t.txt", bytes);
  TextFileReader reader;
  EXPECT_TRUE(reader.Open("t.txt"));
  std::vector<std::string> lines;
  std::string line;
  while (!reader.AtEnd()) {
    EXPECT_TRUE(reader.ReadLine(line));
    lines.push_back(line);
  }
  EXPECT_FALSE(reader.ReadLine(line));
  return lines;
}

class TextFileTest : public ::testing::Test {
 protected:
  TempFolder folder_;
};

TEST_F(TextFileTest, LineEndsOfEveryKind) {
  using Lines = std::vector<std::string>;
  EXPECT_EQ(ReadAll("a\r\nb\nc\rd"), (Lines{"a", "b", "c", "d"}));
  EXPECT_EQ(ReadAll("a\n\nb\n"), (Lines{"a", "", "b"}));
  EXPECT_EQ(ReadAll("a\r\n\r\n"), (Lines{"a", ""}));
  EXPECT_EQ(ReadAll(""), Lines{});
  EXPECT_EQ(ReadAll("a\n\x1a" "b\n"), Lines{"a"});
  EXPECT_EQ(ReadAll("a\x1a" "b\n"), Lines{"a"});
  EXPECT_EQ(ReadAll(std::string("a\0b\n", 4)), Lines{"a b"});
}

TEST_F(TextFileTest, LinesAcrossBlockBoundaries) {
  // The reader takes blocks of 1 MiB: put a CR LF pair and a long line across
  // the first boundary.
  const std::size_t block = std::size_t{1} << 20;
  std::string bytes(block - 1, 'x');
  bytes += "\r\nlast";
  std::vector<std::string> lines = ReadAll(bytes);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), kMaxTextLine);  // cut to the longest line
  EXPECT_EQ(lines[1], "last");

  std::string spanning(block - 10, '\n');
  spanning += std::string(30, 'y') + "\nz";
  lines = ReadAll(spanning);
  ASSERT_EQ(lines.size(), block - 10 + 2);
  EXPECT_EQ(lines[block - 10], std::string(30, 'y'));
  EXPECT_EQ(lines.back(), "z");
}

// Large files, read over many blocks, read alike, up to a Ctrl-Z, also with
// a last line without a line end at the very end of a page.
TEST_F(TextFileTest, LargeFilesReadAsSmallOnes) {
  std::string piece;
  for (int k = 0; k < 500; ++k) {
    piece += "line " + std::to_string(k) + (k % 3 == 0 ? "\r\n" : k % 3 == 1 ? "\n" : "\r");
    if (k % 97 == 0) piece += std::string("zero\0byte\r\n\n\r\n", 14);
  }
  piece += std::string(70000, 'o') + "\r\n";  // cut to the longest line
  const std::vector<std::string> pieceLines = ReadAll(piece);
  std::string large;
  std::vector<std::string> expected;
  while (large.size() < (std::size_t{5} << 20)) {
    large += piece;
    expected.insert(expected.end(), pieceLines.begin(), pieceLines.end());
  }
  EXPECT_EQ(ReadAll(large), expected);
  EXPECT_EQ(ReadAll(large + "\x1a" + piece), expected);

  std::string pageEnd = large + "last";
  pageEnd += std::string(4096 - pageEnd.size() % 4096, 'x');
  std::vector<std::string> lines = ReadAll(pageEnd);
  ASSERT_EQ(lines.size(), expected.size() + 1);
  EXPECT_EQ(lines.back(), "last" + std::string(pageEnd.size() - large.size() - 4, 'x'));
}

// The wide pass of the line end search finds the first LF, CR, Ctrl-Z or 0 byte,
// among tabs and other control characters, at every place in a block.
TEST(LineEndsTest, TheWidePassFindsTheFirstLineEnd) {
  std::mt19937 rng(5);
  const std::string alphabet = std::string("ab \t\x01\x19\x1b\xff\x80", 9) + std::string("\n\r\x1a\0", 4);
  for (int round = 0; round < 20000; ++round) {
    std::string text(rng() % 100, 'x');
    for (char& c : text) c = rng() % 4 == 0 ? alphabet[rng() % alphabet.size()] : 'y';
    const std::size_t from = text.empty() ? 0 : rng() % text.size();
    const std::size_t expected = FindLineEndBytewise(text.data(), from, text.size());
    ASSERT_EQ(FindLineEnd16(text.data(), from, text.size()), expected) << round;
  }
}

TEST_F(TextFileTest, OpenFailuresGiveResultCodes) {
  TextFileReader reader;
  EXPECT_FALSE(reader.Open("missing.txt"));
  EXPECT_EQ(reader.IoResult(), kIoFileNotFound);
  EXPECT_FALSE(reader.Open("no/such/dir.txt"));
  EXPECT_EQ(reader.IoResult(), kIoFileNotFound);
  std::filesystem::create_directory("dir");
  EXPECT_FALSE(reader.Open("dir"));
  EXPECT_EQ(reader.IoResult(), kIoAccessDenied);
}

TEST_F(TextFileTest, WriterUsesCrLfAndKeepsTheFirstFailure) {
  {
    TextFileWriter writer;
    ASSERT_TRUE(writer.Create("out.txt"));
    writer.WriteLine("one");
    writer.Write("two");
    writer.WriteLine();
    writer.Close();
    EXPECT_EQ(writer.TakeIoResult(), kIoOk);
  }
  {
    TextFileWriter writer;
    ASSERT_TRUE(writer.Append("out.txt"));
    writer.WriteLine("three");
  }
  EXPECT_EQ(TempFolder::Read("out.txt"), "one\r\ntwo\r\nthree\r\n");

  TextFileWriter closed;
  closed.WriteLine("x");
  EXPECT_EQ(closed.TakeIoResult(), kIoFileNotOpen);
  EXPECT_EQ(closed.TakeIoResult(), kIoOk);  // taking the result clears it

  TextFileWriter full;
  ASSERT_TRUE(full.Create("/dev/full"));
  full.Write(std::string(200000, 'x'));
  full.Close();
  EXPECT_EQ(full.TakeIoResult(), kIoWriteError);

  TextFileWriter nowhere;
  EXPECT_FALSE(nowhere.Create("no/such/dir/out.txt"));
  EXPECT_EQ(nowhere.TakeIoResult(), kIoFileNotFound);
}

}  // namespace
}  // namespace zenthor::platform
