#include "collection/stored_line.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace zenthor {
namespace {

std::string Stored(std::string_view line, std::size_t (*append)(std::string_view, char*, std::size_t&),
                   std::size_t& collapsed) {
  std::vector<char> out(line.size() + kStoredLineSlack + 4, '#');
  out[0] = 'x';  // text gathered before the line
  std::size_t length = 1;
  collapsed = append(line, out.data(), length);
  return std::string(out.data() + 1, length - 1);
}

// Every pass for lines with readable bytes after them that this processor can
// run, the one a reader chooses included.
std::vector<StoredLinePass> ReadAheadPasses() {
  std::vector<StoredLinePass> passes{AppendStoredLineReadAhead16, BestStoredLineReadAhead()};
  if (StoredLineAvx2Available()) passes.push_back(AppendStoredLineReadAheadAvx2);
  return passes;
}

TEST(StoredLineTest, CollapsesBlanksAndDropsThoseNextToPeriods) {
  const struct {
    const char* line;
    const char* stored;
    std::size_t collapsed;
  } cases[] = {
      {"1. e4 e5 2. Nf3 Nc6", "1.e4 e5 2.Nf3 Nc6", 19},
      {"  \t[Event \"St.  Louis\"]\t ", "[Event \"St.Louis\"]", 19},
      {"a . b", "a.b", 5},
      {"a .. b", "a..b", 6},
      {"12 ... Nf6", "12...Nf6", 10},
      {"", "", 0},
      {" \t ", "", 0},
      {"{a comment long enough to take more than one block. Really}", "{a comment long enough to take more than one block.Really}", 59},
      {"1. e4 {first block ends here} 2 . Nf3 \t Nc6  3.   Bb5 a6 4. Ba4", "1.e4 {first block ends here} 2.Nf3 Nc6 3.Bb5 a6 4.Ba4", 58},
  };
  for (const auto& c : cases) {
    std::size_t collapsed = 0;
    EXPECT_EQ(Stored(c.line, AppendStoredLineScalar, collapsed), c.stored) << c.line;
    EXPECT_EQ(collapsed, c.collapsed) << c.line;
    const std::string padded = std::string(c.line) + std::string(kStoredLineReadAhead, '.');
    for (const StoredLinePass pass : ReadAheadPasses()) {
      EXPECT_EQ(Stored(std::string_view(padded).substr(0, padded.size() - kStoredLineReadAhead), pass, collapsed),
                c.stored) << c.line;
      EXPECT_EQ(collapsed, c.collapsed) << c.line;
    }
  }
}

// The fast passes agree with the one-character-at-a-time pass on lines built
// from the characters that matter, at every length across block boundaries.
TEST(StoredLineTest, FastPassAgreesWithTheReference) {
  std::mt19937 rng(7);
  const std::string alphabet = "ab1.  . .\tNe4x";
  for (int round = 0; round < 20000; ++round) {
    std::string line(rng() % 70, ' ');
    for (char& c : line) c = alphabet[rng() % alphabet.size()];
    if (round % 3 == 0) {  // mostly single blanks, as in real text
      for (std::size_t k = 1; k < line.size(); ++k) {
        if ((line[k] == ' ' || line[k] == '\t') && (line[k - 1] == ' ' || line[k - 1] == '\t')) line[k] = 'q';
      }
    }
    std::size_t fast = 0;
    std::size_t reference = 0;
    const std::string expected = Stored(line, AppendStoredLineScalar, reference);
    // Read ahead into bytes that could be taken for blanks, tabs or periods.
    std::string padded = line + std::string(kStoredLineReadAhead, alphabet[rng() % alphabet.size()]);
    for (const StoredLinePass pass : ReadAheadPasses()) {
      ASSERT_EQ(Stored(std::string_view(padded).substr(0, line.size()), pass, fast), expected) << line;
      ASSERT_EQ(fast, reference) << line;
    }
  }
}

}  // namespace
}  // namespace zenthor
