/*
 * Console prompts built on ReadReply, which hands the length limit to the platform line reader.
 * Yes/no questions, the existing-file choice and "press Enter" all read one reply each, while Beep
 * and Pause flush the console before sounding or sleeping.
 */
#include "base/console_prompts.h"

#include "platform/clock.h"
#include "platform/console.h"
#include "base/MiscUnit.h"

namespace zenthor {

std::string ReadReply(std::size_t maxLength) { return platform::ConsoleReadLine(maxLength); }

bool AskYesNo() {
  const std::string reply = ReadReply(3);
  // Only the first character decides, so "yes" and "yep" are yes and "nope" or an empty line is
  // no.
  return !reply.empty() && (reply[0] == 'y' || reply[0] == 'Y');
}

bool AskYesNoStrict() {
  for (;;) {
    const std::string reply = ReadReply(1);
    if (reply == "Y" || reply == "y") return true;
    if (reply == "N" || reply == "n") return false;
    // An empty reply just asks again, without the reminder.
    if (!reply.empty()) {
      platform::ConsoleWriteLine();
      platform::ConsoleWriteLine(" enter \"y\" or \"n\" ...");
    }
    platform::ConsoleWriteLine();
    platform::ConsoleWrite(" y - yes or n - no? > ");
  }
}

char AskExistingFile(std::string_view name) {
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(" The file " + std::string(name) + " already exists");
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine(" Enter option...");
  platform::ConsoleWriteLine();
  platform::ConsoleWriteLine("   a - append (default)");
  platform::ConsoleWriteLine("   o - overwrite");
  platform::ConsoleWriteLine("   c - cancel");
  platform::ConsoleWrite(" > ");
  const std::string reply = ReadReply(9);
  // The first character is upper-cased, so "o" or "overwrite" gives 'O'; an empty reply gives 'A'.
  const char choice = reply.empty() ? 'A' : UpperAsciiChar(reply[0]);
  return (choice == 'A' || choice == 'O') ? choice : 'C';
}

void PressEnterToContinue() {
  platform::ConsoleWriteLine();
  platform::ConsoleWrite(" Press Enter to continue... ");
  // The reply is thrown away; the limit only bounds the read.
  ReadReply(kShortStringMax);
}

void Beep() {
  platform::ConsoleWrite("\a");
  platform::ConsoleFlush();
}

void Pause(int tenths) {
  platform::ConsoleFlush();
  platform::SleepTenths(tenths);
}

void QuitNow() { platform::ConsoleExit(0); }

}  // namespace zenthor
