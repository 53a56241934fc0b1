// The library's exports: PASSBOARDS, which shows a caller's list of positions,
// and the load and unload routines LIBMAIN and WEP.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/console.h"
#include "viewer/boardlist.h"
#include "viewer/decoded_board.h"
#include "viewer/text_viewer.h"
#include "viewer/tracer.h"
#include "viewer/viewer_board.h"
#include "viewer/viewer_mode.h"
#include "viewer/window_loader.h"

#define MORVANE_EXPORT extern "C" __attribute__((visibility("default")))

using namespace zenthor::viewer;

namespace {

// A mistyped ZENTHOR_VIEWER is told once in the life of the library, on
// standard error, which scripts' captured output does not take in.
void WarnOfUnknownMode(const char* requested) {
  static bool warned = false;
  const std::string warning = UnknownViewerModeWarning(requested);
  if (warned || warning.empty()) return;
  warned = true;
  std::fprintf(stderr, "%s\n", warning.c_str());
  std::fflush(stderr);
}

}  // namespace

MORVANE_EXPORT std::int16_t PASSBOARDS(const void* list) {
  // A list that is missing, or whose last index lies outside its room for
  // boards, would have the viewer read memory that is not the list's.
  if (list == nullptr || !IsValidLastIndex(ReadLastIndex(list))) return 0;
  // What the caller wrote to the console (the game's text) is to be seen
  // while the board is shown.
  zenthor::platform::ConsoleFlush();
  const Tracer trace = Tracer::FromEnvironment();
  // The window module is loaded only when a window may be wanted; without it
  // the board is shown in the terminal.
  const WindowModule* window = nullptr;
  const char* requested = std::getenv("ZENTHOR_VIEWER");
  WarnOfUnknownMode(requested);
  const ViewerMode mode = ChooseViewerMode(requested, [&] {
    window = LoadWindowModule(trace);
    return window != nullptr && window->displayOpens();
  });
  trace(std::string("mode ") + ViewerModeName(mode));
  if (mode == ViewerMode::kNone) return 1;

  ViewerBoard board(list);
  trace("open index " + std::to_string(board.currentIndex()));
  if (mode == ViewerMode::kText) {
    RunTextViewer(board, trace);
  } else {
    window->showBoard(board, trace);
  }
  return 1;
}

// Called when the library is loaded; the library keeps nothing of the
// loading program, so there is nothing to set up.
MORVANE_EXPORT std::int16_t LIBMAIN() { return 1; }

// Called when the library is unloaded; the library holds nothing to release.
MORVANE_EXPORT std::int16_t WEP(std::int16_t /*exitCode*/) { return 1; }

namespace {
__attribute__((constructor)) void OnLibraryLoad() { LIBMAIN(); }
__attribute__((destructor)) void OnLibraryUnload() { WEP(0); }
}  // namespace
