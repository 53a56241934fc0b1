/*
 * Checks the text of error reports and that a fatal report ends the process with exit code 0.
 */
#include "base/error_reporting.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace zenthor {
namespace {

struct ReportCase {
  const char* message;
  std::int32_t number;
  std::int32_t reference;
  const char* expected;
};

TEST(ErrorReporterTest, FormatsLevelNumberAndReference) {
  // The digit before "---" picks the level, and the number is padded to four digits, or shown as
  // "****" once it has five. The reference 70000 prints as 4464, which is 70000 less 65536.
  const ReportCase cases[] = {
      {"9---Not enough memory", 999, 5010, "Fatal Error: Not enough memory #0999 5010"},
      {"9---Logic Error", 999, 5019, "Fatal Error: Logic Error #0999 5019"},
      {"8---Disk trouble", 12, 7, "Severe Error: Disk trouble #0012 0007"},
      {"1---Odd state", 5, 42, "Warning: Odd state #0005 Ref: 0042"},
      {"9---Wide reference", 1, 70000, "Fatal Error: Wide reference #0001 4464"},
      {"9---Too big", 12345, 1, "Fatal Error: Too big #**** 0001"},
  };
  for (const ReportCase& c : cases) {
    EXPECT_EQ(ErrorReporter::FormatReport(c.message, c.number, c.reference), c.expected) << c.message;
  }
}

TEST(ErrorReporterDeathTest, ReportEndsTheRunThroughTerminatingError) {
  ErrorReporter reporter;
  // EXPECT_EXIT runs the block in a child process, so the test survives the exit that Report
  // causes.
  EXPECT_EXIT(
      {
        // End of input at "Press Enter to Halt..." ends the run normally.
        if (std::freopen("/dev/null", "r", stdin) == nullptr) std::abort();
        reporter.Report("9---Logic Error", 999, 5019);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zenthor
