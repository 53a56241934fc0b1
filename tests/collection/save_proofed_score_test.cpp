#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "collection/save_games.h"
#include "tests/support/console_capture.h"
#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::ConsoleCapture;
using testing_support::TempFolder;

// A pasted score as an editor may leave it: longer than 8000 bytes, LF line
// ends, no line end after the last byte.
std::string PastedScore() {
  std::string score = "[Event \"Pasted\"]\n\n";
  for (int move = 1; score.size() < 9000; ++move) score += std::to_string(move) + ". Nf3 Nf6 " + std::to_string(move + 1) + ". Ng1 Ng8\n";
  return score + "1/2-1/2";
}

struct Outcome {
  std::string output;
  std::string saveFileName;
};

Outcome Offer(const std::string& typed) {
  ConsoleCapture console(typed);
  std::string saveFileName = "GamesZ7.txt";
  OfferProofedScoreSave(saveFileName);
  return {console.Output(), saveFileName};
}

TEST(OfferProofedScoreSaveTest, EachAnswer) {
  const std::string score = PastedScore();
  struct Case {
    const char* typed;
    const char* existing;           // content of an existing mine.pgn, or nullptr
    const char* message;            // a message that must be shown, or ""
    bool proofKept;                 // "Proof.Z7G" is still there
    std::string mine;               // mine.pgn afterwards ("" when absent)
  };
  const Case cases[] = {
      {"n\n", nullptr, "", false, ""},
      {"y\nmine.pgn\n\n", nullptr, "", false, score},
      {"y\nmine.pgn\n\n\n", "old\r\n", "\n The file mine.pgn already exists\n", true, "old\r\n\r\n" + score + "\r\n"},
      {"y\nmine.pgn\n\no\n", "old\r\n", "", false, score},
      {"y\nmine.pgn\n\na\n", "old\r\n", "", true, "old\r\n\r\n" + score + "\r\n"},
      {"y\nmine.pgn\n\nc\n", "old\r\n", "", true, "old\r\n"},
      {"y\nno/such/dir/x.pgn\n\n", nullptr, "\n Invalid file name: no/such/dir/x.pgn", true, ""},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    TempFolder::Write("Proof.Z7G", score);
    if (c.existing) TempFolder::Write("mine.pgn", c.existing);
    const Outcome outcome = Offer(c.typed);
    EXPECT_EQ(outcome.output.rfind("\n Save proofed score? y/n > ", 0), 0u) << c.typed;
    EXPECT_NE(outcome.output.find(c.message), std::string::npos) << c.typed << outcome.output;
    EXPECT_EQ(std::filesystem::exists("Proof.Z7G"), c.proofKept) << c.typed;
    if (c.proofKept) {
      EXPECT_EQ(TempFolder::Read("Proof.Z7G"), score) << c.typed;
    }
    EXPECT_EQ(std::filesystem::exists("mine.pgn") ? TempFolder::Read("mine.pgn") : "", c.mine) << c.typed;
  }
}

TEST(OfferProofedScoreSaveTest, TheNameChosenBecomesTheDefault) {
  TempFolder folder;
  TempFolder::Write("Proof.Z7G", "1.e4 1-0\r\n");
  EXPECT_EQ(Offer("y\nmine.pgn\n\n").saveFileName, "mine.pgn");
  EXPECT_EQ(TempFolder::Read("mine.pgn"), "1.e4 1-0\r\n");
}

// Overwriting puts the score in the old file's place in one step, with the
// old file's permissions; when the score cannot take the place (its scratch
// file is gone), the old file stays.
TEST(OfferProofedScoreSaveTest, OverwriteNeverLosesTheOldFile) {
  TempFolder folder;
  TempFolder::Write("Proof.Z7G", "1.e4 1-0\r\n");
  TempFolder::Write("mine.pgn", "old\r\n");
  ::chmod("mine.pgn", 0640);
  Offer("y\nmine.pgn\n\no\n");
  EXPECT_EQ(TempFolder::Read("mine.pgn"), "1.e4 1-0\r\n");
  struct stat info {};
  ASSERT_EQ(::stat("mine.pgn", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  TempFolder::Write("mine.pgn", "old\r\n");
  Offer("y\nmine.pgn\n\no\n");  // no "Proof.Z7G" now
  EXPECT_EQ(TempFolder::Read("mine.pgn"), "old\r\n");
}

}  // namespace
}  // namespace zenthor
