// Running a program for a test: in a given folder, with its standard input
// read from a file and its output written to files, and a time limit after
// which it is killed, so that a program that hangs fails its test instead of
// blocking the test run.
#pragma once

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace zenthor::testing_support {

struct ProgramRun {
  std::vector<std::string> argv;       // the program first
  std::vector<std::string> env;        // KEY=VALUE
  std::filesystem::path folder;        // the current folder of the run
  std::filesystem::path input = "/dev/null";
  std::filesystem::path output;        // standard output
  std::filesystem::path errors;        // standard error
  std::chrono::milliseconds limit{30000};
};

struct RunResult {
  int status = -1;        // the exit status, or -1 when the program did not exit by itself
  bool timedOut = false;  // killed at the time limit
  std::chrono::milliseconds took{0};
};

inline std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

inline RunResult RunWithLimit(ProgramRun run) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, run.input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, run.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());
  std::vector<char*> argp = Pointers(run.argv);
  std::vector<char*> envp = Pointers(run.env);
  pid_t pid = 0;
  RunResult result;
  const auto start = std::chrono::steady_clock::now();
  const int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return result;

  const auto deadline = start + run.limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      result.timedOut = true;
      return result;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  result.took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace zenthor::testing_support
