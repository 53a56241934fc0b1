#include "output/iccf_save.h"

#include "shell/not_available.h"

namespace zenthor {

void SaveGameIccf(RunState&, CycleStorage&) { NotAvailableYet(); }

}  // namespace zenthor
