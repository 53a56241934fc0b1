#include "search/find_games.h"

#include "shell/not_available.h"

namespace zenthor {

void FindGames(RunState&, CycleStorage&, int, const std::string&) { NotAvailableYet(); }

}  // namespace zenthor
