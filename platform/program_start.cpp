/*
 * Starts another program from an argument vector, and checks whether a name leads to an executable
 * file the way execvp would search for it. StartProgram picks one of two paths. The waiting path
 * spawns the program and reaps it. The detached path forks a child that forks again and exits at
 * once, so the grandchild is never this process's child. A close-on-exec pipe brings back an error
 * number if the second fork or the exec fails. ProgramExists walks the PATH entries itself instead
 * of trying to start anything.
 */
#include "platform/program_start.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace zenthor::platform {

namespace {

// The pointers point into argv's strings, so argv must outlive them; the closing null ends the
// array as exec requires.
std::vector<char*> ArgumentPointers(const std::vector<std::string>& argv) {
  std::vector<char*> pointers;
  pointers.reserve(argv.size() + 1);
  for (const std::string& arg : argv) pointers.push_back(const_cast<char*>(arg.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

void WaitForChild(pid_t pid) {
  int status = 0;
  // Only EINTR retries; any other failure, such as ECHILD, ends the wait silently.
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

bool StartAndWait(const std::vector<std::string>& argv) {
  std::vector<char*> pointers = ArgumentPointers(argv);
  pid_t pid = 0;
  // A nonzero result means the program could not be started; the child's exit status is never
  // looked at.
  if (::posix_spawnp(&pid, pointers[0], nullptr, nullptr, pointers.data(), environ) != 0) return false;
  WaitForChild(pid);
  return true;
}

// In the grandchild: the program's streams, then the program itself. A failed
// exec sends its error number through the pipe.
[[noreturn]] void ExecDetached(char* const* pointers, int reportFd) {
  const int nullFd = ::open("/dev/null", O_RDWR);
  if (nullFd >= 0) {
    ::dup2(nullFd, STDIN_FILENO);
    ::dup2(nullFd, STDOUT_FILENO);
    // If stdin or stdout was closed, nullFd can land on 0 or 1, and closing it would undo the
    // dup2; stderr is kept as it was.
    if (nullFd > STDERR_FILENO) ::close(nullFd);
  }
  ::execvp(pointers[0], pointers);
  // Reached only when execvp fails; this errno is the only data ever written to the pipe.
  const int error = errno;
  [[maybe_unused]] const ssize_t written = ::write(reportFd, &error, sizeof error);
  ::_exit(127);
}

// Double fork: the program becomes a child of init, so no zombie is left
// behind; a close-on-exec pipe tells whether the exec succeeded.
bool StartDetached(const std::vector<std::string>& argv) {
  std::vector<char*> pointers = ArgumentPointers(argv);
  int report[2];
  // Close-on-exec makes a successful exec close the grandchild's write end without writing
  // anything.
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(report[0]);
    ::close(report[1]);
    return false;
  }
  if (child == 0) {
    ::close(report[0]);
    const pid_t grandchild = ::fork();
    if (grandchild == 0) ExecDetached(pointers.data(), report[1]);
    // The intermediate child leaves with _exit, so the parent's atexit handlers and inherited
    // stdio buffers are not run or flushed twice.
    if (grandchild < 0) {
      const int error = errno;
      [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  // The read blocks until every write end is closed, by exec or by exit. Zero bytes means end of
  // file and a successful exec; a failed exec with ENOENT gives got == 4 and false.
  WaitForChild(child);
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(report[0], &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  ::close(report[0]);
  return got == 0;
}

bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

bool ProgramExists(const std::string& program) {
  if (program.empty()) return false;
  // As with execvp, a name holding a slash is not searched on PATH.
  if (program.find('/') != std::string::npos) return IsExecutableFile(program);
  // Without PATH the C library's execvp looks in these folders.
  const char* variable = std::getenv("PATH");
  const std::string_view path = variable != nullptr ? variable : "/bin:/usr/bin";
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = path.find(':', start);
    const std::string_view folder = path.substr(start, end == std::string_view::npos ? path.npos : end - start);
    // An empty entry, from "::" or a colon at either end, means the current folder: PATH
    // "/usr/bin:" checks "/usr/bin/prog", then "./prog".
    if (IsExecutableFile((folder.empty() ? std::string(".") : std::string(folder)) + "/" + program)) return true;
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

bool StartProgram(const std::vector<std::string>& argv, bool wait) {
  // An empty vector or empty name is refused before anything is forked.
  if (argv.empty() || argv[0].empty()) return false;
  return wait ? StartAndWait(argv) : StartDetached(argv);
}

}  // namespace zenthor::platform
