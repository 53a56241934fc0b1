// Every file the program writes for the user is written all or nothing: the
// real program is run with writes that fail after a few bytes (the file size
// limit), with a signal in the middle of a large save, and with a named pipe
// where a file should go, and the files are checked afterwards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/file_size_limit.h"

namespace fs = std::filesystem;

namespace {

constexpr auto kRunLimit = std::chrono::seconds(30);
constexpr const char* kOldText = "old text\r\n";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

fs::path CaseFixture(const char* caseName, const char* file) {
  return fs::path(ZENTHOR_TRANSCRIPT_CASES) / caseName / "fixtures" / file;
}

// A scratch folder with the data files the runs need, removed afterwards.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "zenthor-files-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    path_ = root_ / "work";
    fs::create_directory(path_);
    fs::copy_file(CaseFixture("position_search_single_pass_and_stop", "club.pgn"), path_ / "club.pgn");
    fs::copy_file(CaseFixture("position_search_single_pass_and_stop", "club.pgn"), path_ / "Trial.txt");
    fs::copy_file(CaseFixture("position_search_single_pass_and_stop", "line.pos"), path_ / "line.pos");
    fs::copy_file(CaseFixture("diagram_single", "Font.map"), path_ / "Font.map");
    fs::copy_file(CaseFixture("cm4000_import_heading_lines", "h1.txt"), path_ / "h1.txt");
    fs::copy_file(CaseFixture("waxman_export_program_in_current_folder", "waxman.exe"), path_ / "waxman.exe");
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path root_;
  fs::path path_;
};

// The program started in folder with args, reading its standard input from a
// pipe that the caller writes; what it prints on standard output and error is
// collected through another pipe (a file would fall under the size limit).
// fileSizeLimit > 0 makes writes past that many bytes fail.
class ProgramRun {
 public:
  ProgramRun(const fs::path& folder, const std::vector<std::string>& args, off_t fileSizeLimit) {
    int inputEnds[2];
    int outputEnds[2];
    if (::pipe(inputEnds) != 0) return;
    if (::pipe(outputEnds) != 0) return;
    std::vector<std::string> argv = {ZENTHOR_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);
    std::vector<std::string> env = {"PATH=/usr/local/bin:/usr/bin:/bin", "HOME=/nonexistent", "ZENTHOR_VIEWER=none",
                                    "ZENTHOR_EDITOR=/nonexistent/editor", "ZENTHOR_RANDOM_SEED=1"};
    std::vector<char*> envp;
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(inputEnds[0], 0);
      ::dup2(outputEnds[1], 1);
      ::dup2(outputEnds[1], 2);
      for (const int fd : {inputEnds[0], inputEnds[1], outputEnds[0], outputEnds[1]}) ::close(fd);
      if (::chdir(folder.c_str()) != 0) ::_exit(120);
      if (fileSizeLimit > 0 && !zenthor::testing_support::LimitFileSize(fileSizeLimit)) ::_exit(121);
      ::execve(argp[0], argp.data(), envp.data());
      ::_exit(122);
    }
    ::close(inputEnds[0]);
    ::close(outputEnds[1]);
    input_ = inputEnds[1];
    const int output = outputEnds[0];
    reader_ = std::thread([this, output] {
      char block[4096];
      ssize_t got = 0;
      while ((got = ::read(output, block, sizeof block)) > 0) printed_.append(block, static_cast<std::size_t>(got));
      ::close(output);
    });
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;
  ~ProgramRun() {
    CloseInput();
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (reader_.joinable()) reader_.join();
  }

  // What the program printed; only once it has ended.
  std::string Printed() {
    if (reader_.joinable()) reader_.join();
    return printed_;
  }

  void Type(const std::string& lines) {
    if (input_ >= 0 && ::write(input_, lines.data(), lines.size()) != static_cast<ssize_t>(lines.size())) CloseInput();
  }
  void CloseInput() {
    if (input_ >= 0) ::close(input_);
    input_ = -1;
  }
  void Signal(int signalNumber) const { ::kill(pid_, signalNumber); }

  // Waits for the end; the wait status, or -1 after the time limit.
  int Wait() {
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) return -1;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ended_ = true;
    return status;
  }
  bool Running() const {
    siginfo_t info{};
    return !ended_ && ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == 0;
  }

 private:
  pid_t pid_ = -1;
  std::thread reader_;
  std::string printed_;
  int input_ = -1;
  bool ended_ = false;
};

// One writer of the program, made to fail: typed holds the lines that lead to
// its write into target (which exists); the write fails once the file would
// pass its old length and margin bytes.
struct WriterCase {
  const char* what;
  std::vector<std::string> args;
  const char* typed;
  const char* target;
  int reference;
  off_t margin;
};

const WriterCase kWriters[] = {
    {"s append", {"club.pgn"}, "1\ns\nout.txt\n\n", "out.txt", 614, 40},
    {"s overwrite", {"club.pgn"}, "1\ns\nout.txt\no\n", "out.txt", 614, 40},
    {"f* append", {"club.pgn"}, "f* able\nout.txt\na\n", "out.txt", 614, 40},
    {"f* overwrite", {"club.pgn"}, "f* able\nout.txt\no\n", "out.txt", 614, 40},
    {"p append", {"club.pgn"}, "p\nline\ny\nout.txt\na\n", "out.txt", 614, 40},
    {"p overwrite", {"club.pgn"}, "p\nline\ny\nout.txt\no\n", "out.txt", 614, 40},
    {"u append", {"club.pgn"}, "1\nu\nout.txt\n\n", "out.txt", 614, 40},
    {"u overwrite", {"club.pgn"}, "1\nu\nout.txt\no\n", "out.txt", 614, 40},
    {"t append", {"club.pgn"}, "t\n\nclub.pgn\nout.txt\n\n", "out.txt", 958, 40},
    {"t overwrite", {"club.pgn"}, "t\n\nclub.pgn\nout.txt\no\n", "out.txt", 958, 40},
    {"d append", {"club.pgn"}, "1\nd\n\n\nout.txt\n\n", "out.txt", 958, 40},
    {"d overwrite", {"club.pgn"}, "1\nd\n\n\nout.txt\no\n", "out.txt", 958, 40},
    {"d* append", {"club.pgn"}, "1\nd*\n\nn\n\n\n", "diagram.doc", 738, 40},
    {"d* overwrite", {"club.pgn"}, "1\nd*\n\nn\no\n\n", "diagram.doc", 738, 40},
    {"y append", {"club.pgn"}, "y\nh1.txt\n\n\na\n", "GamesZ7.txt", 836, 40},
    {"y overwrite", {"club.pgn"}, "y\nh1.txt\n\n\no\n", "GamesZ7.txt", 836, 40},
    {"x", {"club.pgn"}, "1\nx\nout.txt\n\n", "out.txt", 826, 40},
    {"w", {"club.pgn"}, "1\nw\n", "waxman.pos", 124, 40},
    {"proofed score append", {}, "*\nq\ny\nout.txt\n\n\n", "out.txt", 736, 3},
};

TEST(AllOrNothingFilesTest, AFailedWriteLeavesEveryWritersFileAsItWas) {
  for (const WriterCase& writer : kWriters) {
    const Scratch scratch;
    WriteFile(scratch.path() / writer.target, kOldText);
    const std::set<std::string> before = Names(scratch.path());
    ProgramRun run(scratch.path(), writer.args, static_cast<off_t>(std::strlen(kOldText)) + writer.margin);
    run.Type(writer.typed);
    run.Type("q\n");
    run.CloseInput();
    const int status = run.Wait();
    ASSERT_NE(status, -1) << writer.what << ": the run did not end";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == (999 & 0xFF)) << writer.what << ": status " << status;
    const std::string printed = run.Printed();
    EXPECT_NE(printed.find("An I/O error has occurred at " + std::to_string(writer.reference) + "."),
              std::string::npos)
        << writer.what << ": " << printed;
    EXPECT_EQ(ReadFile(scratch.path() / writer.target), kOldText) << writer.what;
    std::set<std::string> after = Names(scratch.path());
    after.erase("Proof.Z7G");  // the pasted score's scratch file stays after an append
    EXPECT_EQ(after, before) << writer.what;
  }
}

// A collection of 4000 games of about 3000 bytes each, all holding "Big".
void WriteLargeCollection(const fs::path& name) {
  std::string moves;
  for (int i = 1; moves.size() < 2900; ++i) moves += std::to_string(i) + ".Nf3 Nf6 " + std::to_string(i) + "...";
  std::string text;
  for (int game = 1; game <= 4000; ++game) {
    text += "[Event \"Big " + std::to_string(game) + "\"]\r\n[Result \"1-0\"]\r\n\r\n" + moves + " 1-0\r\n\r\n";
  }
  WriteFile(name, text);
}

// A large "f*" save into an existing file, interrupted by a signal as soon as
// its writing has begun: the file keeps its old text and no scratch file is
// left (kill -9 cannot be answered: the old file stays whole, a scratch file
// may remain).
TEST(AllOrNothingFilesTest, ASignalDuringALargeSaveLeavesTheFileAsItWas) {
  const struct {
    int signalNumber;
    bool append;
  } cases[] = {{SIGINT, true}, {SIGTERM, false}, {SIGHUP, true}, {SIGTERM, true}, {SIGKILL, false}};
  for (const auto& c : cases) {
    const std::string what = std::string(strsignal(c.signalNumber)) + (c.append ? " append" : " overwrite");
    const Scratch scratch;
    WriteLargeCollection(scratch.path() / "big.pgn");
    const fs::path target = scratch.path() / "out.txt";
    WriteFile(target, kOldText);
    const std::set<std::string> before = Names(scratch.path());
    ProgramRun run(scratch.path(), {"big.pgn"}, 0);
    run.Type(std::string("f* big\nout.txt\n") + (c.append ? "a\n" : "o\n"));
    // Writing has begun when the file grows (append) or a new name appears.
    bool begun = false;
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    while (!begun && std::chrono::steady_clock::now() < deadline && run.Running()) {
      begun = c.append ? fs::file_size(target) > std::strlen(kOldText) : Names(scratch.path()).size() > before.size();
      if (!begun) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ASSERT_TRUE(begun) << what;
    run.Signal(c.signalNumber);
    const int status = run.Wait();
    ASSERT_NE(status, -1) << what;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signalNumber) << what << ": status " << status;
    EXPECT_EQ(ReadFile(target), kOldText) << what;
    if (c.signalNumber != SIGKILL) {
      EXPECT_EQ(Names(scratch.path()), before) << what;
    }
  }
}

// A named pipe or a socket where an output file should go is refused as a
// name that cannot be created, at once: nothing waits for a reader.
TEST(AllOrNothingFilesTest, APipeOrSocketAsOutputIsRefusedWithoutWaiting) {
  const struct {
    const char* what;
    const char* typed;
    const char* name;
    const char* answer;  // what the program says instead of writing
  } cases[] = {
      {"s", "1\ns\nout.fif\n", "out.fif", " Bad path: out.fif"},
      {"u", "1\nu\nout.fif\n", "out.fif", " Could not write to out.fif. Check path name"},
      {"d", "1\nd\n\n\nout.fif\n", "out.fif", " Could not write to out.fif. Check path name"},
      {"t", "t\n\nclub.pgn\nout.fif\n", "out.fif", " Could not write to out.fif. Check path name"},
      {"y", "y\nh1.txt\n\nout.fif\n\n", "out.fif", " Could not write to out.fif"},
      {"x", "1\nx\nout.fif\n\n", "out.fif", " not a legal file name"},
      {"f*", "f* able\nout.fif\n", "out.fif", "An I/O error has occurred at 640."},
      {"p", "p\nline\ny\nout.fif\n", "out.fif", "An I/O error has occurred at 640."},
      {"d*", "1\nd*\n\nn\n", "diagram.doc", " Bad path: diagram.doc"},
      {"w", "1\nw\n", "waxman.pos", "Terminating Error: Could not create waxman.pos"},
      {"proofed score", "*\nq\ny\nout.fif\n\n", "out.fif", " Invalid file name: out.fif"},
      {"s socket", "1\ns\nout.soc\n", "out.soc", " Bad path: out.soc"},
  };
  for (const auto& c : cases) {
    const Scratch scratch;
    const fs::path name = scratch.path() / c.name;
    int sock = -1;
    if (fs::path(c.name).extension() != ".soc") {
      ASSERT_EQ(::mkfifo(name.c_str(), 0600), 0);
    } else {
      sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
      sockaddr_un address{};
      address.sun_family = AF_UNIX;
      std::strncpy(address.sun_path, name.c_str(), sizeof(address.sun_path) - 1);
      ASSERT_EQ(::bind(sock, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0) << name;
    }
    ProgramRun run(scratch.path(), std::string(c.what) == "proofed score" ? std::vector<std::string>{}
                                                                          : std::vector<std::string>{"club.pgn"},
                   0);
    run.Type(c.typed);
    run.Type("q\n");
    run.CloseInput();
    ASSERT_NE(run.Wait(), -1) << c.what << ": the run waited on the pipe";
    const std::string said = run.Printed();
    EXPECT_NE(said.find(c.answer), std::string::npos) << c.what << ":\n" << said;
    EXPECT_TRUE(fs::is_fifo(name) || fs::is_socket(name)) << c.what;
    if (sock >= 0) ::close(sock);
  }
}

}  // namespace
