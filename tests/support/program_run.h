// Runs a program for a test: in a given folder, with a given argument list
// and environment, standard input read from a file and standard output and
// error written to files; waits for its end up to a time limit, after which
// it is killed.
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

struct ProgramEnd {
  int status = -1;        // the exit status; -1 when it did not exit normally
  bool timedOut = false;  // killed at the time limit
};

struct ProgramFiles {
  std::filesystem::path folder;  // the current directory of the program
  std::filesystem::path input;   // standard input
  std::filesystem::path output;  // standard output
  std::filesystem::path errors;  // standard error
};

inline ProgramEnd RunProgramWith(std::vector<std::string> argv, std::vector<std::string> env,
                                 const ProgramFiles& files, std::chrono::seconds limit) {
  const auto pointers = [](std::vector<std::string>& strings) {
    std::vector<char*> list;
    for (std::string& s : strings) list.push_back(s.data());
    list.push_back(nullptr);
    return list;
  };
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, files.input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, files.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, files.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addchdir_np(&actions, files.folder.c_str());
  std::vector<char*> argp = pointers(argv);
  std::vector<char*> envp = pointers(env);
  pid_t pid = 0;
  ProgramEnd end;
  const int spawned = posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return end;

  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      end.timedOut = true;
      return end;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (WIFEXITED(status)) end.status = WEXITSTATUS(status);
  return end;
}

}  // namespace zenthor::testing_support
