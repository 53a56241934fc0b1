#include "exchange/waxman.h"

#include "shell/base/not_available.h"

namespace zenthor {

void WaxmanExport(std::span<const MoveRecord>, std::string&) { NotAvailableYet(); }

bool ConvertWaxmanPosition() { return false; }

}  // namespace zenthor
