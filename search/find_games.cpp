#include "search/find_games.h"

#include "shell/base/not_available.h"

namespace zenthor {

void FindGames(const GameIndex&, const std::string&, bool&) { NotAvailableYet(); }

}  // namespace zenthor
