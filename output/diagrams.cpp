#include "output/diagrams.h"

#include "shell/not_available.h"

namespace zenthor {

void DiagramExport(RunState&, CycleStorage&, std::int32_t, const std::string&) { NotAvailableYet(); }

}  // namespace zenthor
