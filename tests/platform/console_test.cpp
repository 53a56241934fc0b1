/*
 * Tests ConsoleOpen and ConsoleTryReadLine inside EXPECT_EXIT children, because each case closes
 * or replaces the process's standard descriptors. The first case closes descriptors 0 and 2 and
 * checks that ConsoleOpen reopens them, so input reads as ended. The second feeds typed bytes
 * through a pipe on descriptor 0 to check how lines are cut and ended.
 */
#include "platform/console.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace zenthor::platform {
namespace {

TEST(ConsoleDeathTest, ClosedStandardStreamsAreReopenedOnTheNullDevice) {
  EXPECT_EXIT(
      {
        ::close(0);
        ::close(2);
        ConsoleOpen();
        // Input now reads as ended instead of from whatever opens next.
        const bool inputEnded = !ConsoleTryReadLine(10).has_value();
        const bool errorOpen = ::fcntl(2, F_GETFD) != -1;
        std::_Exit(inputEnded && errorOpen ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

// With limit 3, "abcdefgh\r\n" gives "abc" and the rest of that line is dropped, since the next
// read returns "xy" rather than "def". The unterminated "xy" is still returned, and only then does
// the read report no value.
TEST(ConsoleDeathTest, ALastLineWithoutLineEndIsReadAndLongLinesAreCut) {
  EXPECT_EXIT(
      {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) std::_Exit(2);
        const char typed[] = "abcdefgh\r\nxy";
        if (::write(pipeEnds[1], typed, sizeof typed - 1) < 0) std::_Exit(2);
        ::close(pipeEnds[1]);
        ::dup2(pipeEnds[0], 0);
        const auto first = ConsoleTryReadLine(3);
        const auto second = ConsoleTryReadLine(3);
        const auto third = ConsoleTryReadLine(3);
        const bool ok = first == "abc" && second == "xy" && !third.has_value();
        std::_Exit(ok ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zenthor::platform
