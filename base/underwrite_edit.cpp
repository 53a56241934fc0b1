/*
 * Edits a shown value by laying typed corrections under it. UnderwriteEdit repeats the prompt and
 * passes each reply, with the value shown first, to ApplyUnderwrite, which builds the new value
 * column by column.
 */
#include "base/underwrite_edit.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/console.h"
#include "base/MiscUnit.h"
#include "base/console_prompts.h"
#include "base/file_routines.h"

namespace zenthor {

namespace {

bool EndsLikeFileName(const std::string& reply) {
  return reply.size() >= 4 && reply[reply.size() - 4] == '.';
}

}  // namespace

std::string ApplyUnderwrite(const std::string& value, std::string reply, const std::string& original) {
  // If the fourth-last character of a short reply is a dot, the reply is padded with "*". For
  // example, "A.TXT" under "GAMES.PGN" deletes the four old characters that are left over.
  if (reply.size() < value.size() && EndsLikeFileName(reply)) reply.resize(value.size(), '*');
  for (std::size_t i = reply.size(); i > 0 && reply[i - 1] == ' '; --i) reply[i - 1] = '*';
  std::string result = value;
  const std::size_t length = std::max(result.size(), reply.size());
  // Padding both strings with blanks lets a longer reply add characters and a shorter one keep the
  // rest of the value.
  result.resize(length, ' ');
  reply.resize(length, ' ');
  for (std::size_t i = 0; i < length; ++i) {
    if (reply[i] == '*') {
      result[i] = ' ';
    } else if (reply[i] != ' ') {
      result[i] = reply[i];
    }
  }
  // The blanks left where "*" deleted characters are passed to CollapseBlanks before the empty
  // check.
  CollapseBlanks(result);
  // The fallback is original, not value, so an edit that leaves nothing goes back past earlier
  // corrections as well.
  return result.empty() ? original : result;
}

void UnderwriteEdit(std::string_view label, std::string& value) {
  const std::string original = value;
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(" Underwrite with changes or press Enter to accept.");
  // The truncation hint is shown only when RandomBelow(20) gives 10.
  if (platform::RandomBelow(20) == 10) {
    platform::ConsoleWriteLine();
    platform::ConsoleWriteLine(" (truncate from a mid-point with a row of *** to end)");
  }
  std::string suffix;
  for (;;) {
    platform::ConsoleWriteLine();
    platform::ConsoleWriteLine(" " + std::string(label) + " > " + value + suffix);
    // The blank prompt is as wide as " label > ", so the reply is typed right under the value; an
    // empty label still gets one column.
    platform::ConsoleWrite(" " + std::string(std::max<std::size_t>(label.size(), 1), ' ') + " > ");
    const std::string reply = ReadReply(kFileNameMax);
    if (reply.empty()) return;
    if (reply == "*" || reply == "Q" || reply == "q") {
      // "*" stays "*", and "Q" or "q" becomes "Q"; the caller sees this as the value.
      value = std::string(1, UpperAsciiChar(reply[0]));
      return;
    }
    value = ApplyUnderwrite(value, reply, original);
    // After the first change, the loop keeps showing the new value until an empty reply accepts
    // it.
    suffix = " (press Enter if ok)";
  }
}

}  // namespace zenthor
