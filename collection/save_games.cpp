#include "collection/save_games.h"

#include "shell/base/not_available.h"

namespace zenthor {

void SaveSingleGame(const GameIndex&, std::int32_t, std::string&) { NotAvailableYet(); }

void OfferProofedScoreSave(std::string&) {}

}  // namespace zenthor
