#include "exchange/waxman.h"

#include "shell/not_available.h"

namespace zenthor {

void WaxmanExport(RunState&, CycleStorage&) { NotAvailableYet(); }

bool ConvertWaxmanPosition(RunState&) { return false; }

}  // namespace zenthor
