// Runs the real program once per case folder under cases/: in a fresh scratch
// folder holding the case's fixtures, with its arguments, environment and
// typed lines, and compares what it printed, its exit status and the files
// it left with the case's expectations. See README.md for the case format.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;
namespace testing_support = zenthor::testing_support;

namespace {

// A run still going after thirty seconds counts as hung: the test stops with an assertion failure
// instead of comparing anything.
constexpr auto kRunLimit = std::chrono::seconds(30);
// How long ExpectProgramLog keeps re-reading a log that does not yet match. Programs started by
// the one under test may still be writing after it has exited.
constexpr auto kEditorLogWait = std::chrono::seconds(20);

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits on '\n' and drops one trailing '\r' per line, so CRLF and LF text compare equal. A last
// line without a newline is still kept.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Each folder under the cases directory is one case. Sorting keeps test order and names
// independent of directory iteration order.
std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(fs::path(ZENTHOR_TRANSCRIPT_CASES))) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The environment of a run: a plain PATH, the test doubles, then the case's
// own KEY=VALUE lines (which may override them).
std::vector<std::string> Environment(const fs::path& caseDir) {
  std::vector<std::string> env = {
      "PATH=/usr/local/bin:/usr/bin:/bin",
      "HOME=/nonexistent",
      "ZENTHOR_VIEWER=none",
      std::string("ZENTHOR_EDITOR=") + ZENTHOR_FAKE_EDITOR,
      "ZENTHOR_RANDOM_SEED=1",
  };
  if (fs::exists(caseDir / "env")) {
    for (const std::string& line : Lines(ReadFile(caseDir / "env"))) {
      if (line.empty() || line[0] == '#') continue;
      // The key keeps its '=', so a line "HOME=x" removes only entries starting "HOME=" and not,
      // say, "HOMEDIR=...".
      const std::string key = line.substr(0, line.find('=') + 1);
      // Earlier entries with the same key are dropped before the line is appended. The last line
      // for a key wins, over the defaults too, and no variable appears twice.
      env.erase(std::remove_if(env.begin(), env.end(), [&](const std::string& v) { return v.rfind(key, 0) == 0; }),
                env.end());
      env.push_back(line);
    }
  }
  return env;
}

testing_support::ProgramEnd RunProgram(const fs::path& caseDir, const fs::path& scratch, const fs::path& outDir) {
  std::vector<std::string> argv = {ZENTHOR_PROGRAM};
  if (fs::exists(caseDir / "args")) {
    for (const std::string& line : Lines(ReadFile(caseDir / "args"))) argv.push_back(line);
  }
  // Without an input file the program reads /dev/null, so any prompt sees end of input at once
  // instead of waiting.
  const fs::path input = fs::exists(caseDir / "input") ? caseDir / "input" : fs::path("/dev/null");
  return testing_support::RunProgramWith(argv, Environment(caseDir), {scratch, input, outDir / "stdout", outDir / "stderr"},
                                         kRunLimit);
}

// The editor and the other programs started run on their own, so their logs
// may come a little after the program ended; their lines are compared in
// sorted order.
std::vector<std::string> SortedLines(const std::string& text) {
  std::vector<std::string> lines = Lines(text);
  std::sort(lines.begin(), lines.end());
  return lines;
}

void ExpectProgramLog(const fs::path& expected, const fs::path& actual) {
  const std::vector<std::string> want = SortedLines(ReadFile(expected));
  const auto deadline = std::chrono::steady_clock::now() + kEditorLogWait;
  // Polls every 20 ms until the sorted lines match or the deadline passes. The comparison after
  // the loop reports the difference either way.
  while (SortedLines(ReadFile(actual)) != want && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(SortedLines(ReadFile(actual)), want) << actual.filename();
}

class TranscriptTest : public ::testing::TestWithParam<std::string> {};

TEST_P(TranscriptTest, MatchesExpectedOutputStatusAndFiles) {
  const fs::path caseDir = fs::path(ZENTHOR_TRANSCRIPT_CASES) / GetParam();
  // The process id and case name make the work folder distinct per run and per case. remove_all
  // clears anything an earlier run left under the same name.
  const fs::path work = fs::temp_directory_path() / ("zenthor-transcript-" + std::to_string(getpid()) + "-" + GetParam());
  fs::remove_all(work);
  const fs::path scratch = work / "scratch";
  fs::create_directories(scratch);
  // With recursive copy the contents of fixtures land directly in scratch, not inside a fixtures
  // subfolder.
  if (fs::exists(caseDir / "fixtures")) fs::copy(caseDir / "fixtures", scratch, fs::copy_options::recursive);

  const testing_support::ProgramEnd run = RunProgram(caseDir, scratch, work);
  ASSERT_FALSE(run.timedOut) << "the program did not end within the time limit";

  // stoi skips leading whitespace and stops at the newline, so a file holding "1\n" gives 1.
  // Without the file, status 0 is expected.
  const int expectedStatus =
      fs::exists(caseDir / "expected-status") ? std::stoi(ReadFile(caseDir / "expected-status")) : 0;
  EXPECT_EQ(run.status, expectedStatus) << "exit status";
  // If expected-output is absent, ReadFile yields an empty string, so the program must then print
  // nothing.
  EXPECT_EQ(ReadFile(work / "stdout"), ReadFile(caseDir / "expected-output")) << "standard output";
  if (fs::exists(caseDir / "expected-stderr")) {
    EXPECT_EQ(ReadFile(work / "stderr"), ReadFile(caseDir / "expected-stderr")) << "standard error";
  }
  if (fs::exists(caseDir / "expected-files")) {
    for (const auto& entry : fs::recursive_directory_iterator(caseDir / "expected-files")) {
      // Only regular files are compared. Subfolders are entered by the recursive iterator, and
      // their files are matched at the same relative path in scratch.
      if (!entry.is_regular_file()) continue;
      const fs::path relative = fs::relative(entry.path(), caseDir / "expected-files");
      // Logs come from the editor double and other started programs, so they are compared as
      // sorted lines with waiting. Every other file is compared byte for byte.
      if (relative.extension() == ".log") {
        ExpectProgramLog(entry.path(), scratch / relative);
      } else {
        // A missing file gets its own message here rather than showing up only as an empty-content
        // mismatch.
        EXPECT_TRUE(fs::exists(scratch / relative)) << relative;
        EXPECT_EQ(ReadFile(scratch / relative), ReadFile(entry.path())) << relative;
      }
    }
  }
  if (fs::exists(caseDir / "absent-files")) {
    for (const std::string& name : Lines(ReadFile(caseDir / "absent-files"))) {
      if (!name.empty()) {
        EXPECT_FALSE(fs::exists(scratch / name)) << name << " should not exist";
      }
    }
  }
  // After a failure the work folder, with stdout, stderr and scratch, is left in place for
  // inspection.
  if (!HasFailure()) fs::remove_all(work);
}

INSTANTIATE_TEST_SUITE_P(Cases, TranscriptTest, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                           std::string name = param.param;
                           // Test names may hold only letters, digits and underscores, so every
                           // other character becomes '_', e.g. "bad-move.1" becomes "bad_move_1".
                           std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
