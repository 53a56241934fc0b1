/*
 * Tests starting external programs, finding programs on PATH, and choosing the editor from
 * environment variables. The tests change the working folder through TempFolder and the
 * environment through setenv. Each variable a test changes is first captured in a SavedVariable,
 * which puts it back when the test ends. Each case either starts a real program (touch, sleep) or
 * writes a small script into the temporary folder.
 */
#include "platform/program_start.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <thread>

#include "platform/editor_program.h"
#include "tests/support/temp_folder.h"

namespace zenthor::platform {
namespace {

using testing_support::TempFolder;

// Puts one environment variable back when it goes out of scope: the captured value if it was set,
// else unset, so PATH and editor settings do not leak into later tests.
struct SavedVariable {
  explicit SavedVariable(const char* n) : name(n) {
    // had is kept apart from value because an empty string is still a set variable.
    if (const char* v = std::getenv(n)) value = v, had = true;
  }
  ~SavedVariable() {
    if (had) {
      setenv(name, value.c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  const char* name;
  std::string value;
  bool had = false;
};

TEST(StartProgramTest, StartedMeansTheProgramRan) {
  TempFolder folder;
  // With waiting on, the call returns only after the child ends, so the file is already there.
  EXPECT_TRUE(StartProgram({"touch", "waited.txt"}, true));
  EXPECT_TRUE(std::filesystem::exists("waited.txt"));  // waited for: done on return

  EXPECT_TRUE(StartProgram({"touch", "detached.txt"}, false));
  // A detached start may return before the program has run, so poll for up to 200 × 10 ms = 2 s.
  for (int i = 0; i < 200 && !std::filesystem::exists("detached.txt"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_TRUE(std::filesystem::exists("detached.txt"));

  // A missing path, an unknown name and an empty command all report failure instead of a started
  // program.
  EXPECT_FALSE(StartProgram({"/nonexistent/editor", "x"}, false));
  EXPECT_FALSE(StartProgram({"/nonexistent/editor", "x"}, true));
  EXPECT_FALSE(StartProgram({"no-such-program-anywhere", "x"}, false));
  EXPECT_FALSE(StartProgram({}, false));
}

TEST(StartProgramTest, ProgramExistsWhereStartingWouldFindIt) {
  const SavedVariable savedPath("PATH");
  TempFolder folder;
  const std::string here = std::filesystem::current_path().string();
  TempFolder::Write("tool", "#!/bin/sh\n");
  TempFolder::Write("plain", "text\n");
  std::filesystem::permissions("tool", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  std::filesystem::create_directory("folder");
  // The empty middle entry stands for the current folder, and here is listed as well, so tool is
  // found either way.
  setenv("PATH", ("/nonexistent::" + here).c_str(), 1);
  EXPECT_TRUE(ProgramExists("tool"));
  EXPECT_FALSE(ProgramExists("sh"));  // not in these folders
  EXPECT_FALSE(ProgramExists("plain"));       // there, but not executable
  EXPECT_FALSE(ProgramExists("folder"));
  EXPECT_TRUE(ProgramExists(here + "/tool"));
  // A name containing a slash is checked where it stands, not searched on PATH.
  EXPECT_TRUE(ProgramExists("./tool"));
  EXPECT_FALSE(ProgramExists("./plain"));
  EXPECT_FALSE(ProgramExists(""));
  setenv("PATH", "/nonexistent", 1);
  EXPECT_FALSE(ProgramExists("tool"));
  setenv("PATH", "/nonexistent:", 1);  // an empty entry is the current folder
  EXPECT_TRUE(ProgramExists("tool"));
}

TEST(StartProgramTest, DetachedProgramIsNoChildOfOurs) {
  EXPECT_TRUE(StartProgram({"sleep", "0.2"}, false));
  // waitpid on any child fails with ECHILD only when this process has no children, so the sleep,
  // still running for 0.2 s, is not ours to reap.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}


TEST(EditorProgramTest, ChoiceByEnvironment) {
  const SavedVariable saved[] = {SavedVariable("ZENTHOR_EDITOR"), SavedVariable("DISPLAY"),
                                 SavedVariable("WAYLAND_DISPLAY"), SavedVariable("VISUAL"), SavedVariable("EDITOR")};
  for (const auto& v : saved) unsetenv(v.name);

  EditorProgram editor = ChooseEditorProgram();
  // With none of the variables set, the fallback is vi, run in the terminal and waited for.
  EXPECT_EQ(editor.command, std::vector<std::string>{"vi"});
  EXPECT_TRUE(editor.wait);
  // A terminal editor needs a terminal on both sides.
  EXPECT_EQ(editor.startable, ::isatty(0) == 1 && ::isatty(1) == 1);

  setenv("EDITOR", "emacs -nw", 1);
  editor = ChooseEditorProgram();
  EXPECT_EQ(editor.command, (std::vector<std::string>{"emacs", "-nw"}));
  EXPECT_EQ(editor.name, "emacs");
  // VISUAL wins over EDITOR when both are set.
  setenv("VISUAL", "nano", 1);
  EXPECT_EQ(ChooseEditorProgram().name, "nano");

  // On a desktop the desktop's opener, when there is one on PATH; without it
  // (a minimal desktop, a display forwarded over ssh) the terminal editor.
  const SavedVariable savedPath("PATH");
  TempFolder folder;
  const std::string bin = std::filesystem::current_path().string();
  // PATH holds only the temporary folder, so xdg-open counts only once it is written there and
  // made executable.
  setenv("PATH", ("/nonexistent:" + bin).c_str(), 1);
  setenv("DISPLAY", ":0", 1);
  editor = ChooseEditorProgram();
  EXPECT_EQ(editor.command, std::vector<std::string>{"nano"});
  EXPECT_TRUE(editor.wait);
  TempFolder::Write("xdg-open", "#!/bin/sh\n");  // not executable yet
  EXPECT_EQ(ChooseEditorProgram().name, "nano");
  std::filesystem::permissions("xdg-open", std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  editor = ChooseEditorProgram();
  EXPECT_EQ(editor.command, std::vector<std::string>{"xdg-open"});
  // The desktop opener returns at once, so it is not waited for.
  EXPECT_FALSE(editor.wait);
  unsetenv("DISPLAY");
  setenv("WAYLAND_DISPLAY", "wayland-0", 1);
  EXPECT_EQ(ChooseEditorProgram().name, "xdg-open");

  // Split into words as EDITOR is, and started on its own.
  setenv("ZENTHOR_EDITOR", "nano -w", 1);
  editor = ChooseEditorProgram();
  EXPECT_EQ(editor.command, (std::vector<std::string>{"nano", "-w"}));
  EXPECT_EQ(editor.name, "nano");
  // ZENTHOR_EDITOR wins over the desktop opener and VISUAL, is not waited for, and is startable
  // even without a terminal.
  EXPECT_FALSE(editor.wait);
  EXPECT_TRUE(editor.startable);
}

}  // namespace
}  // namespace zenthor::platform
