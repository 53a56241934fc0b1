// The run-wide record: file names, remembered choices, the game numbers the
// command prompt works with, and the collection loaded in the current cycle.
// One instance lives for the whole run and is handed by reference to whatever
// needs it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "collection/collection_limits.h"
#include "collection/game_index.h"
#include "collection/game_list.h"
#include "exchange/cm4000_export.h"

namespace zenthor {

struct FontMap;  // the loaded font translation map

// What the end of the current main cycle does.
enum class RestartMode {
  RestartNone = 0,  // the run ends
  RestartAsk = 1,   // ask for the collection file again
  RestartSame = 2,  // reload the collection file without asking
};

struct RunState {
  // Lives across cycles. A CollectionFileName beginning with "*" is used
  // without asking (the command-line argument in the first cycle).
  std::string CollectionFileName = "Trial.txt";
  std::string SaveFileName = "GamesZ7.txt";
  std::string Cm4000FileName{kCm4000DefaultFileName};
  std::string FontMapFileName = "Font.map";
  std::shared_ptr<FontMap> LoadedFontMap;
  std::string WaxmanLocation;
  RestartMode restartMode = RestartMode::RestartNone;
  bool ProofMode = false;
  bool editNoteDue = true;
  bool findNoteDue = true;
  bool positionNoteDue = true;
  std::string loadMessage;
  // How many games a collection and how many characters a game may hold:
  // the user's settings, read once at the start of the run.
  CollectionLimits limits;

  // Renewed at each cycle start.
  bool TempWaxmanCopy = false;
  std::int32_t CurrentGame = 0;
  ListCursor list;  // NextGame and ListStart
  bool shownGame = false;
  GameIndex games;  // the loaded collection; games.Count() is the game count
};

}  // namespace zenthor
