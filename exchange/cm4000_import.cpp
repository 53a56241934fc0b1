#include "exchange/cm4000_import.h"

#include "shell/not_available.h"

namespace zenthor {

void Cm4000Import(RunState&, CycleStorage&, std::string&, std::string&) { NotAvailableYet(); }

}  // namespace zenthor
