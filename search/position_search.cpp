#include "search/position_search.h"

#include "shell/base/not_available.h"

namespace zenthor {

void PositionSearch(const GameIndex&, ChessGame&, const std::string&, bool&, std::string&) { NotAvailableYet(); }

}  // namespace zenthor
