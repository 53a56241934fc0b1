// What the tests on the varied collections beside the checkout share: the
// folder (ZENTHOR_CORPORA_DIR, which the test target defines) with a fixture
// that skips the test when it is missing, reading the answers an independent
// chess library computed (gzip-compressed JSON, one game a line) and
// collecting the faults found, game by game.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zenthor::testing_support {

// The folder of the varied collections and their answers.
inline const std::filesystem::path kCorpora = ZENTHOR_CORPORA_DIR;

// Tests on the varied collections skip themselves when the folder is missing.
class CorpusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::filesystem::is_directory(kCorpora)) {
      GTEST_SKIP() << "no varied collections at " << kCorpora.string() << " (the shared folder beside the checkout)";
    }
  }
};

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

// The value after "key": in a JSON line, up to the next comma or brace.
inline std::string_view JsonField(std::string_view line, std::string_view key) {
  const std::string pattern = "\"" + std::string(key) + "\": ";
  const auto at = line.find(pattern);
  if (at == std::string_view::npos) return {};
  std::string_view value = line.substr(at + pattern.size());
  return value.substr(0, value.find_first_of(",}"));
}

// The strings of the array "key": [...] in a JSON line.
inline std::vector<std::string> JsonStringArray(std::string_view line, std::string_view key) {
  std::vector<std::string> items;
  const std::string pattern = "\"" + std::string(key) + "\": [";
  auto at = line.find(pattern);
  if (at == std::string_view::npos) return items;
  at += pattern.size();
  while (at < line.size() && line[at] != ']') {
    const auto open = line.find('"', at);
    const auto close = line.find('"', open + 1);
    if (open == std::string_view::npos || close == std::string_view::npos) break;
    items.emplace_back(line.substr(open + 1, close - open - 1));
    at = close + 1;
    while (at < line.size() && (line[at] == ',' || line[at] == ' ')) ++at;
  }
  return items;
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
