// Runs a fuzz target over every file of the corpus folders named on the
// command line, so that ordinary builds check the seed inputs too. A run that
// ends before every file was read (an internal error ending the program)
// fails.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool allRead = false;

void FailUnlessAllRead() {
  if (!allRead) {
    std::fputs("corpus run ended early\n", stderr);
    std::_Exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::atexit(FailUnlessAllRead);
  int files = 0;
  for (int a = 1; a < argc; ++a) {
    for (const auto& item : std::filesystem::directory_iterator(argv[a])) {
      if (!item.is_regular_file()) continue;
      std::ifstream in(item.path(), std::ios::binary);
      const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
      ++files;
    }
  }
  std::printf("%d inputs\n", files);
  allRead = true;
  return files > 0 ? 0 : 1;
}
