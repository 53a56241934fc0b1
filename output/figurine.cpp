#include "output/figurine.h"

#include "shell/base/not_available.h"

namespace zenthor {

void TranslateToFigurine(std::string&) { NotAvailableYet(); }

}  // namespace zenthor
