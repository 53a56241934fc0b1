// The path of one of the varied 4000-game collections: in the folder that
// ZENTHOR_CORPORA names, else in the one the build was told of.
#pragma once

#include <cstdlib>
#include <string>

namespace zenthor::bench {

inline std::string VariedCorpusPath(const char* file) {
  const char* folder = std::getenv("ZENTHOR_CORPORA");
  return std::string(folder != nullptr ? folder : ZENTHOR_DEFAULT_CORPORA) + "/" + file;
}

}  // namespace zenthor::bench
