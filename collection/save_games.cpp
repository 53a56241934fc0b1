#include "collection/save_games.h"

#include "shell/not_available.h"

namespace zenthor {

void SaveSingleGame(RunState&, CycleStorage&) { NotAvailableYet(); }

void OfferProofedScoreSave(RunState&) {}

}  // namespace zenthor
