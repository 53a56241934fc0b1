// Translating a game file into figurine notation.
#pragma once

#include <string>

namespace zenthor {

// The command "t"; saveFileName is the default file offered.
void TranslateToFigurine(std::string& saveFileName);

}  // namespace zenthor
