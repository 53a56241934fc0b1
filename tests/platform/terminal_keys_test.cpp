#include "platform/terminal_keys.h"

#include <gtest/gtest.h>

namespace zenthor::platform {
namespace {

// The sequences terminals send for the keys the board steps with, in the
// normal and the application cursor mode, with and without a modifier.
TEST(TerminalKeysTest, EscapeSequencesOfTheStepKeys) {
  const struct {
    const char* sequence;
    KeyKind key;
  } cases[] = {
      {"[D", KeyKind::kLeft},   {"[C", KeyKind::kRight}, {"[A", KeyKind::kUp},   {"[B", KeyKind::kDown},
      {"OD", KeyKind::kLeft},   {"OC", KeyKind::kRight}, {"OA", KeyKind::kUp},   {"OB", KeyKind::kDown},
      {"[H", KeyKind::kHome},   {"OH", KeyKind::kHome},  {"[1~", KeyKind::kHome}, {"[7~", KeyKind::kHome},
      {"[F", KeyKind::kEnd},    {"OF", KeyKind::kEnd},   {"[4~", KeyKind::kEnd},  {"[8~", KeyKind::kEnd},
      {"[1;5C", KeyKind::kRight}, {"[1;2D", KeyKind::kLeft}, {"[1;5~", KeyKind::kHome},
      // Other keys: Insert, Delete, Page Up, a function key, Alt-x, a cut sequence.
      {"[2~", KeyKind::kOther}, {"[3~", KeyKind::kOther}, {"[5~", KeyKind::kOther}, {"OP", KeyKind::kOther},
      {"x", KeyKind::kOther},   {"[", KeyKind::kOther},  {"", KeyKind::kOther},   {"[~", KeyKind::kOther},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeSequenceKey(c.sequence), c.key) << c.sequence;
}

}  // namespace
}  // namespace zenthor::platform
