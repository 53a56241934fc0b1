#include "exchange/cm4000_export.h"

#include "shell/base/not_available.h"

namespace zenthor {

void Cm4000Export(const GameIndex&, std::int32_t, std::span<const MoveRecord>, std::string&) { NotAvailableYet(); }

}  // namespace zenthor
