#include "exchange/cm4000_export.h"

#include "shell/not_available.h"

namespace zenthor {

void Cm4000Export(RunState&, CycleStorage&) { NotAvailableYet(); }

}  // namespace zenthor
