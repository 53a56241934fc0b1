#include "output/diagrams.h"

#include "shell/base/not_available.h"

namespace zenthor {

void DiagramExport(const GameIndex&, std::int32_t, ChessGame&, const std::string&) { NotAvailableYet(); }

}  // namespace zenthor
