// Exchange with the Waxman chess program: exporting a game, and taking back
// the position file it writes.
//
// The program is the file "waxman.exe" (whatever it really is on this
// machine: a binary or a script with that name). ZENTHOR_WAXMAN, when set,
// names it instead, as a path or as a program found on PATH. It is started
// from an argument vector without arguments, never through a shell, and runs
// on its own: nothing waits for it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "rules/chess_types.h"

namespace zenthor {

inline constexpr const char* kWaxmanFileName = "waxman.pos";
inline constexpr const char* kWaxmanCopyName = "~axman.pos";
inline constexpr const char* kWaxmanProgramName = "waxman.exe";

// The command "w" on the moves of the game shown last: writes them to
// "waxman.pos", one long-algebraic move a line, and starts the program.
// waxmanLocation is the program's folder ("/" at its end), asked once when the
// program is neither named by ZENTHOR_WAXMAN nor in the current folder, and
// kept for the run.
void WaxmanExport(std::span<const MoveRecord> shownMoves, std::string& waxmanLocation);

// A typed program location made a folder: "waxman.exe" taken out of it when it
// holds that name (in any letter case), otherwise a "/" added when it does not
// end with one.
std::string WaxmanFolderOf(std::string answer);

// True if name is the Waxman position file's, "waxman.pos", in any letter
// case (a folder in front makes another name).
bool IsWaxmanPositionName(std::string_view name);

// Turns the Waxman position file positionFile (the name as typed, which
// matched "waxman.pos" in some letter case) into the playable game file
// "~axman.pos"; true when it did. Fails silently. The copy is made fresh
// (never written through a link or into another file) and is removed when
// the run ends, whatever ends it, unless handed on before.
bool ConvertWaxmanPosition(const std::string& positionFile);

// A Waxman position file read through its converted copy. When the name given
// is the position file's and the file converts, the copy "~axman.pos" is
// made; it is removed when the object goes unless Replace or KeepForRun
// handed it on.
class WaxmanCopy {
 public:
  explicit WaxmanCopy(std::string positionFile);
  WaxmanCopy(const WaxmanCopy&) = delete;
  WaxmanCopy& operator=(const WaxmanCopy&) = delete;
  ~WaxmanCopy();

  bool Made() const { return made_; }
  // The name to read: the copy's when it was made (also after it was kept
  // for the run), the position file's otherwise.
  std::string NameToRead() const;
  // The copy takes the place (and the name) of the position file, which is
  // then the name to read.
  void Replace();
  // The copy stays for the rest of the run; it is removed when the run ends.
  void KeepForRun();

 private:
  std::string positionFile_;
  bool made_ = false;   // the copy was made
  bool owned_ = false;  // and goes with this object
};

// The text of "~axman.pos" made from the first bytes (at most 5000) of a
// Waxman position file; nothing when they do not look like one.
std::optional<std::string> ConvertedWaxmanText(std::string_view bytes);

}  // namespace zenthor
