// Saving games to other collection files. Every game goes through
// WriteGameText, so a saved file loads again as a collection.
#pragma once

#include <cstdint>
#include <string>

#include "collection/game_index.h"
#include "collection/selection_set.h"
#include "platform/text_file.h"

namespace zenthor {

// The command "s": saves game gameNumber of the index when gameShown (else
// offers an empty file to paste into) and opens the file in the editor;
// saveFileName is the default offered and keeps the name typed.
void SaveSingleGame(const GameIndex& games, std::int32_t gameNumber, bool gameShown, std::string& saveFileName);

// Opens name for "s" and for other saves that may add to a file: a new file
// is created (" Bad path: " name when it cannot be); for an existing one the
// user types Enter (or any longer answer) to append, "o" to overwrite, or any
// other single character to leave it as it is. Failed appends and overwrites
// end the run through the I/O check (736, 737). False when nothing is to be
// written.
bool OpenSingleGameFile(const std::string& name, platform::TextFileWriter& file);

// How the selected games are ordered in the file.
enum class SaveOrder {
  kByMark,   // every marked game in number order
  kByLevel,  // the highest level first, each level in number order
};

// Asks for a file (default "toss.txt") and writes the games 1..count that
// selection marks, in the given order; then offers to write the others to a
// second file (default "toss2.txt"). A failed write ends the run.
void SaveSelectedGames(const GameIndex& games, const SelectionSet& selection, SaveOrder order, int count);

// The scratch file that paste-and-proof opens in the editor for a pasted
// score.
inline constexpr const char* kProofFileName = "Proof.Z7G";

// At the end of a run in which a score was pasted and proofed: offers to keep
// the scratch file "Proof.Z7G" under a name (saveFileName, which keeps the
// name chosen), or to append it to an existing file; answered no, the scratch
// file is deleted.
void OfferProofedScoreSave(std::string& saveFileName);

}  // namespace zenthor
