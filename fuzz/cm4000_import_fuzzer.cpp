// The command "y" on arbitrary CM4000 texts, with typed answers from a script.
//
// The first input byte picks the script, the rest is the CM4000 text. The
// answers are read from a pipe that stands in for standard input; standard
// output goes to the null device. Checked for every input: the command
// returns (no hang, no end of the run), and afterwards the output file
// either holds its old bytes or those followed by one complete game (an
// empty line, a tag section, an empty line, move text ending with a result
// and a line end), written either to the existing output file or to the one
// a "y" typed under its name makes of it.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "exchange/cm4000_import.h"

namespace {

constexpr std::string_view kOldOutput = "\r\n[Event \"Old\"]\r\n\r\n1.e4 1-0\r\n";

// Empty answers take every default (no annotations, White won, append);
// three "y" answers ask for a draw or the annotations and turn the output
// name GamesZ7.txt into yamesZ7.txt, whichever prompts they meet first.
constexpr std::string_view kScripts[] = {
    "\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n",
    "\ny\ny\ny\n\n\n\n\n\n\n\n\n\n\n\n\n",
    "\n2\ny\n\n\n\n\n\n\n\n\n\n\n\n\n\n",
};

std::string ReadAll(const char* name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const char* name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}

[[noreturn]] void Fail(const char* what, const std::string& text) {
  std::fprintf(stderr, "cm4000 import: %s\n---\n%s\n---\n", what, text.c_str());
  std::abort();
}

// text is one complete game as the import writes it.
void CheckGame(const std::string& text) {
  if (!text.starts_with("\r\n")) Fail("a game does not start with an empty line", text);
  if (text.find("\r\n\r\n", 2) == std::string::npos) Fail("no empty line after the tags", text);
  if (!text.ends_with("1-0\r\n") && !text.ends_with("0-1\r\n") && !text.ends_with("1/2-1/2\r\n")) {
    Fail("a game does not end with a result", text);
  }
}

// Standard input reads the script; standard output is the null device.
void Redirect(std::string_view script, int& savedOut) {
  int ends[2];
  if (::pipe(ends) != 0) std::abort();
  if (::write(ends[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) std::abort();
  ::close(ends[1]);
  ::dup2(ends[0], 0);
  ::close(ends[0]);
  std::fflush(stdout);
  savedOut = ::dup(1);
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, 1);
  ::close(null);
}

void Restore(int savedOut) {
  std::fflush(stdout);
  ::dup2(savedOut, 1);
  ::close(savedOut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A folder of its own, entered only while an input runs (the fuzzer reads
  // its corpus by relative names).
  // A plain array: the removal at exit must not outlive a destroyed string.
  static char folder[] = "/tmp/zenthor-cm4000-fuzz-XXXXXX";
  static const bool made = [] {
    if (::mkdtemp(folder) == nullptr) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    });
    return true;
  }();
  (void)made;
  if (size < 1 || size > 64 * 1024) return -1;
  const int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (home < 0 || ::chdir(folder) != 0) std::abort();

  const std::string_view script = kScripts[data[0] % std::size(kScripts)];
  WriteAll("cm.txt", std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  WriteAll("GamesZ7.txt", kOldOutput);
  std::filesystem::remove("yamesZ7.txt");

  std::string cm4000FileName = "cm.txt";
  std::string saveFileName = "GamesZ7.txt";
  int savedOut = -1;
  Redirect(script, savedOut);
  zenthor::Cm4000Import(cm4000FileName, saveFileName);
  Restore(savedOut);

  const std::string output = ReadAll("GamesZ7.txt");
  if (!output.starts_with(kOldOutput)) Fail("the old output was changed", output);
  const bool appended = output.size() > kOldOutput.size();
  if (appended) CheckGame(output.substr(kOldOutput.size()));
  if (std::filesystem::exists("yamesZ7.txt")) {
    if (appended) Fail("two games written", output);
    CheckGame(ReadAll("yamesZ7.txt"));
  }
  if (::fchdir(home) != 0) std::abort();
  ::close(home);
  return 0;
}
