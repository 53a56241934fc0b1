// What the tests on the varied collections beside the checkout share: reading
// the answers an independent chess library computed (gzip-compressed JSON, one
// game a line) and collecting the faults found, game by game.
#pragma once

#include <zlib.h>

#include <string>
#include <string_view>
#include <vector>

namespace zenthor::testing_support {

// The non-empty lines of a gzip-compressed file, game n's at element n - 1;
// none when the file cannot be read.
inline std::vector<std::string> GzipLines(const char* file) {
  std::vector<std::string> lines;
  gzFile gz = gzopen(file, "rb");
  if (gz == nullptr) return lines;
  std::string text;
  std::vector<char> block(1 << 20);
  for (int got; (got = gzread(gz, block.data(), static_cast<unsigned>(block.size()))) > 0;) {
    text.append(block.data(), static_cast<std::size_t>(got));
  }
  gzclose(gz);
  std::string_view rest = text;
  while (!rest.empty()) {
    const std::string_view line = rest.substr(0, rest.find('\n'));
    rest.remove_prefix(std::min(rest.size(), line.size() + 1));
    if (!line.empty()) lines.emplace_back(line);
  }
  return lines;
}

// The faults found in a collection, the first twenty kept, so that a broken
// build reports a readable list rather than thousands of lines.
struct FaultList {
  std::vector<std::string> faults;

  void Fault(int game, const std::string& what) {
    if (faults.size() < 20) faults.push_back("game " + std::to_string(game) + ": " + what);
    else if (faults.size() == 20) faults.push_back("...");
  }

  std::string Joined() const {
    std::string text;
    for (const std::string& fault : faults) text += fault + "\n";
    return text;
  }
};

}  // namespace zenthor::testing_support
