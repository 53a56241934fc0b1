#include "exchange/cm4000_import.h"

#include "shell/base/not_available.h"

namespace zenthor {

void Cm4000Import(std::string&, std::string&) { NotAvailableYet(); }

}  // namespace zenthor
