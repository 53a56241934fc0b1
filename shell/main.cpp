// Zenthor: a reader for collections of chess games kept as plain text.
#include "platform/console.h"
#include "platform/line_editor.h"
#include "shell/main_cycle.h"

int main(int argc, char** argv) {
  zenthor::platform::ConsoleOpen();
  zenthor::platform::ConsoleUseTerminalReader(zenthor::platform::ReadEditedLine);
  zenthor::RunState run = zenthor::StartRunState(argc, argv);
  zenthor::RunMainCycles(run);
  zenthor::EndRun(run);
}
