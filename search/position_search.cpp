#include "search/position_search.h"

#include "shell/not_available.h"

namespace zenthor {

void PositionSearch(RunState&, CycleStorage&, int, const std::string&) { NotAvailableYet(); }

}  // namespace zenthor
