// The real program given, at every name it reads a file from, something that
// is not a regular file: a named pipe (opening it for reading waits for a
// writer), a socket, a folder, or a link to a device that never ends
// (/dev/zero). Each must be answered at once, as a file that cannot be read;
// a run that has not ended within the time limit is killed and fails.
//
// And the scratch files: "~axman.pos" and "Proof.Z7G" are made anew, never
// through a link at their names, and "~axman.pos" does not outlast the run.
// Named pipes, sockets and links cannot be kept in the transcript cases'
// folders, so these are made here when the tests run.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

#include "tests/support/program_run.h"

namespace fs = std::filesystem;

namespace {

using zenthor::testing_support::ProgramEnd;
using zenthor::testing_support::ProgramFiles;
using zenthor::testing_support::RunProgramWith;

constexpr std::chrono::seconds kLimit{10};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

enum class Kind { kPipe, kSocket, kFolder, kEndlessDevice };

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::kPipe: return "named pipe";
    case Kind::kSocket: return "socket";
    case Kind::kFolder: return "folder";
    case Kind::kEndlessDevice: return "link to /dev/zero";
  }
  return "?";
}

bool MakeSocket(const fs::path& at) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = at.string();
  if (path.size() >= sizeof address.sun_path) return false;
  path.copy(address.sun_path, path.size());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  if (fd < 0) return false;
  const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);  // the socket file stays
  return bound;
}

bool Make(Kind kind, const fs::path& at) {
  switch (kind) {
    case Kind::kPipe: return ::mkfifo(at.c_str(), 0644) == 0;
    case Kind::kSocket: return MakeSocket(at);
    case Kind::kFolder: return fs::create_directory(at);
    case Kind::kEndlessDevice:
      fs::create_symlink("/dev/zero", at);
      return true;
  }
  return false;
}

// A scratch folder for one run, removed afterwards unless the test failed.
class Scratch {
 public:
  explicit Scratch(const std::string& label) {
    std::string pattern = (fs::temp_directory_path() / ("zenthor-special-" + label + "-XXXXXX")).string();
    path_ = ::mkdtemp(pattern.data());
    fs::create_directory(path_ / "run");
    WriteFile(path_ / "run" / "Trial.txt", "[White \"A\"]\n[Black \"B\"]\n\n1. e4 e5 2. Nf3 Nc6 1-0\n");
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    if (!::testing::Test::HasFailure()) fs::remove_all(path_);
  }

  fs::path Run() const { return path_ / "run"; }

  ProgramEnd Start(const std::vector<std::string>& args, const std::string& typed) const {
    WriteFile(path_ / "input", typed);
    std::vector<std::string> argv = {ZENTHOR_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    return RunProgramWith(argv,
                          {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=/nonexistent", "ZENTHOR_VIEWER=none",
                           std::string("ZENTHOR_EDITOR=") + ZENTHOR_FAKE_EDITOR, "ZENTHOR_RANDOM_SEED=1"},
                          {Run(), path_ / "input", path_ / "stdout", path_ / "stderr"}, kLimit);
  }

  std::string Output() const { return ReadFile(path_ / "stdout"); }

 private:
  fs::path path_;
};

struct Input {
  const char* what;
  const char* name;                // made as the special file
  std::vector<std::string> args;   // the program's arguments
  const char* typed;               // the lines typed
  const char* answer;              // what the output must hold; empty: only the time limit
};

// Every command that reads a typed name, with the answer it gives a file that
// cannot be read.
const Input kInputs[] = {
    {"collection named on the command line", "games.pgn", {"games.pgn"}, "q\n", " Could not find games.pgn\n"},
    {"collection typed, extension looked for", "games.pgn", {}, "games\nq\n", " Could not find games\n"},
    {"position file of p", "line.pos", {"Trial.txt"}, "p\nline.pos\nq\n", " Could not open position file line.pos\n"},
    {"position file found by its extension", "line.pos", {"Trial.txt"}, "p\nline\nq\n",
     " Could not open position file line\n"},
    {"font map of t", "Font.map", {"Trial.txt"}, "t\n\nq\n", " Could not open Font.map. No translations possible\n"},
    {"games file of t", "games.pgn", {"Trial.txt"}, "t\nFont.map\ngames.pgn\nq\n",
     " Could not open games.pgn. No translation possible\n"},
    {"CM4000 file of y", "cm.txt", {"Trial.txt"}, "y\ncm.txt\n\nn\nq\n",
     " cm.txt is not a regular file. Try again? y/n > "},
    {"documentation of i", "ReadMeZ7.txt", {"Trial.txt"}, "i\nq\n", ""},
    {"notes of n", "NotesZ7.txt", {"Trial.txt"}, "n\n\nq\n", ""},
    {"collection of e", "other.txt", {"Trial.txt"}, "e other\nn\nq\n", " Restart using other? y/n > "},
    {"waxman.pos at the collection question", "waxman.pos", {"waxman.pos"}, "q\n", " Could not find waxman.pos\n"},
    {"waxman.pos as position file", "waxman.pos", {"Trial.txt"}, "p\nwaxman.pos\nq\n",
     " Could not open position file waxman.pos\n"},
};

TEST(SpecialNamesTest, EveryInputIsAnsweredAtOnce) {
  for (const Kind kind : {Kind::kPipe, Kind::kSocket, Kind::kFolder, Kind::kEndlessDevice}) {
    for (const Input& input : kInputs) {
      SCOPED_TRACE(std::string(input.what) + ", " + KindName(kind));
      const Scratch scratch("inputs");
      fs::copy_file(fs::path(ZENTHOR_SAMPLE_FOLDER) / "Font.map", scratch.Run() / "Font.map",
                    fs::copy_options::overwrite_existing);
      if (std::string(input.name) == "Font.map") fs::remove(scratch.Run() / "Font.map");
      ASSERT_TRUE(Make(kind, scratch.Run() / input.name));
      const ProgramEnd run = scratch.Start(input.args, input.typed);
      if (run.timedOut) {
        ADD_FAILURE() << "the run did not end";
        continue;
      }
      EXPECT_EQ(run.status, 0);
      EXPECT_NE(scratch.Output().find(input.answer), std::string::npos) << scratch.Output();
    }
  }
}

constexpr const char* kWaxmanFile = "Waxman position file\r\ne2-e4\r\ne7-e5\r\ng1-f3\r\n";
constexpr const char* kConverted = "waxman.pos file\r\n1.e2-e4\r\ne7-e5\r\ng1-f3\r\n1/2";

// A link at the scratch file's name, left by someone else: the target keeps
// its bytes whichever way the conversion is answered, and the copy is gone
// when the run ends.
TEST(ScratchFilesTest, ALinkAtTheWaxmanCopyLeavesItsTargetAlone) {
  const struct {
    const char* typed;
    const char* waxmanAfter;
  } answers[] = {{"n\nq\n", kWaxmanFile}, {"y\nq\n", kConverted}, {"", kWaxmanFile}};
  for (const auto& answer : answers) {
    SCOPED_TRACE(answer.typed);
    const Scratch scratch("link");
    WriteFile(scratch.Run() / "waxman.pos", kWaxmanFile);
    WriteFile(scratch.Run() / "precious.txt", "keep me\n");
    fs::create_symlink("precious.txt", scratch.Run() / "~axman.pos");
    const ProgramEnd run = scratch.Start({"waxman.pos"}, answer.typed);
    ASSERT_FALSE(run.timedOut);
    EXPECT_EQ(ReadFile(scratch.Run() / "precious.txt"), "keep me\n");
    EXPECT_EQ(ReadFile(scratch.Run() / "waxman.pos"), answer.waxmanAfter);
    EXPECT_FALSE(fs::exists(fs::symlink_status(scratch.Run() / "~axman.pos"))) << scratch.Output();
  }
}

TEST(ScratchFilesTest, PasteAndProofNeverWritesThroughALink) {
  const Scratch scratch("proof");
  WriteFile(scratch.Run() / "precious.txt", "keep me\n");
  fs::create_symlink("precious.txt", scratch.Run() / "Proof.Z7G");
  const ProgramEnd run = scratch.Start({}, "*\n\n");
  ASSERT_FALSE(run.timedOut);
  EXPECT_EQ(ReadFile(scratch.Run() / "precious.txt"), "keep me\n");
  EXPECT_FALSE(fs::is_symlink(scratch.Run() / "Proof.Z7G"));
  EXPECT_EQ(ReadFile(scratch.Run() / "Proof.Z7G"), "\r\n");
}

}  // namespace
