#include "output/figurine.h"

#include "shell/not_available.h"

namespace zenthor {

void TranslateToFigurine(RunState&, CycleStorage&) { NotAvailableYet(); }

}  // namespace zenthor
