#include "output/iccf_save.h"

#include "shell/base/not_available.h"

namespace zenthor {

void SaveGameIccf(const GameIndex&, std::int32_t, std::span<const MoveRecord>, std::string&) { NotAvailableYet(); }

}  // namespace zenthor
