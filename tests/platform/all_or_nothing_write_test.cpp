// A file written through TextFileWriter is either complete or as it was: the
// failed write, the run that ends early and the signal leave no half-written
// file behind.
#include "platform/text_file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <set>
#include <string>

#include "platform/io_result.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace zenthor::platform {
namespace {

using testing_support::LimitFileSize;
using testing_support::TempFolder;

constexpr const char* kOld = "old text\r\n";
const std::string kLarge(300000, 'x');  // more than the writer keeps before it writes

class AllOrNothingWriteTest : public ::testing::Test {
 protected:
  AllOrNothingWriteTest() {
    TempFolder::Write("games.txt", kOld);
    ::chmod("games.txt", 0640);
  }
  TempFolder folder_;
};

bool Open(TextFileWriter& file, bool append) { return append ? file.Append("games.txt") : file.Create("games.txt"); }

TEST_F(AllOrNothingWriteTest, ReplacementTakesTheNameOnlyWhenClosedAndKeepsThePermissions) {
  TextFileWriter file;
  ASSERT_TRUE(file.Create("games.txt"));
  file.Write(kLarge);
  file.Flush();
  EXPECT_EQ(TempFolder::Read("games.txt"), kOld);
  EXPECT_EQ(TempFolder::Names().size(), 2u);  // the new text is beside it
  file.Close();
  EXPECT_EQ(file.TakeIoResult(), kIoOk);
  EXPECT_EQ(TempFolder::Read("games.txt"), kLarge);
  EXPECT_EQ(TempFolder::Names(), std::set<std::string>{"games.txt"});
  struct stat info {};
  ASSERT_EQ(::stat("games.txt", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);
}

TEST_F(AllOrNothingWriteTest, ANewFileGetsTheUsualPermissions) {
  const mode_t mask = ::umask(022);
  TextFileWriter file;
  ASSERT_TRUE(file.Create("new.txt"));
  file.WriteLine("x");
  file.Close();
  ::umask(mask);
  struct stat info {};
  ASSERT_EQ(::stat("new.txt", &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
  EXPECT_EQ(TempFolder::Read("new.txt"), "x\r\n");
}

TEST_F(AllOrNothingWriteTest, ALinkIsFollowedAndStaysALink) {
  ASSERT_EQ(::symlink("games.txt", "link.txt"), 0);
  TextFileWriter file;
  ASSERT_TRUE(file.Create("link.txt"));
  file.Write("new");
  file.Close();
  struct stat info {};
  ASSERT_EQ(::lstat("link.txt", &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(TempFolder::Read("games.txt"), "new");
}

// In a child whose files may not grow past the old text and 100 bytes, opens
// the file, writes more than fits and closes it; the child's status is the
// result of the write.
TEST_F(AllOrNothingWriteTest, AFailedWriteLeavesTheFileAsItWas) {
  for (const bool append : {false, true}) {
    EXPECT_EXIT(
        {
          if (!LimitFileSize(static_cast<off_t>(std::string(kOld).size()) + 100)) std::_Exit(1);
          TextFileWriter file;
          if (!Open(file, append)) std::_Exit(2);
          file.Write(kLarge);
          file.Close();
          std::_Exit(file.TakeIoResult());
        },
        testing::ExitedWithCode(kIoWriteError), "")
        << (append ? "append" : "overwrite");
    EXPECT_EQ(TempFolder::Read("games.txt"), kOld) << (append ? "append" : "overwrite");
    EXPECT_EQ(TempFolder::Names(), std::set<std::string>{"games.txt"});
  }
}

// The run ends (through exit, as the I/O check and a terminating error end
// it) or a signal arrives while text is written: the file stays as it was.
TEST_F(AllOrNothingWriteTest, AnEndBeforeTheCloseUndoesTheWrite) {
  for (const bool append : {false, true}) {
    const char* mode = append ? "append" : "overwrite";
    EXPECT_EXIT(
        {
          TextFileWriter file;
          if (!Open(file, append)) std::_Exit(2);
          file.Write(kLarge);
          file.Flush();
          std::exit(3);
        },
        testing::ExitedWithCode(3), "")
        << mode;
    EXPECT_EQ(TempFolder::Read("games.txt"), kOld) << mode;
    for (const int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
      EXPECT_EXIT(
          {
            TextFileWriter file;
            if (!Open(file, append)) std::_Exit(2);
            file.Write(kLarge);
            file.Flush();
            std::raise(signalNumber);
            std::_Exit(4);
          },
          testing::KilledBySignal(signalNumber), "")
          << mode << " " << signalNumber;
      EXPECT_EQ(TempFolder::Read("games.txt"), kOld) << mode << " " << signalNumber;
      EXPECT_EQ(TempFolder::Names(), std::set<std::string>{"games.txt"}) << mode << " " << signalNumber;
    }
  }
}

extern "C" void EndWithSeven(int) { ::_exit(7); }

// A handler that was there before the write (another clean-up of the run)
// still runs, after the write is undone.
TEST_F(AllOrNothingWriteTest, AHandlerThatWasThereRunsAfterTheUndoing) {
  EXPECT_EXIT(
      {
        std::signal(SIGTERM, EndWithSeven);
        TextFileWriter file;
        if (!file.Create("games.txt")) std::_Exit(2);
        file.Write(kLarge);
        file.Flush();
        std::raise(SIGTERM);
        std::_Exit(4);
      },
      testing::ExitedWithCode(7), "");
  EXPECT_EQ(TempFolder::Read("games.txt"), kOld);
  EXPECT_EQ(TempFolder::Names(), std::set<std::string>{"games.txt"});
}

TEST_F(AllOrNothingWriteTest, OnlyAWriteInProgressCatchesTheSignal) {
  {
    TextFileWriter file;
    ASSERT_TRUE(file.Append("games.txt"));
    file.Write("more");
  }
  struct sigaction now {};
  ASSERT_EQ(::sigaction(SIGINT, nullptr, &now), 0);
  EXPECT_EQ(now.sa_handler, SIG_DFL);
  EXPECT_EQ(TempFolder::Read("games.txt"), std::string(kOld) + "more");
}

TEST_F(AllOrNothingWriteTest, NamedPipesAreRefusedWithoutWaitingAndDevicesWrittenDirectly) {
  ASSERT_EQ(::mkfifo("pipe", 0600), 0);
  for (const bool append : {false, true}) {
    TextFileWriter file;
    EXPECT_FALSE(append ? file.Append("pipe") : file.Create("pipe"));
    EXPECT_EQ(file.TakeIoResult(), kIoAccessDenied);
  }
  TextFileWriter device;  // devices are written directly, as before
  ASSERT_TRUE(device.Create("/dev/null"));
  device.Write(kLarge);
  device.Close();
  EXPECT_EQ(device.TakeIoResult(), kIoOk);
}

}  // namespace
}  // namespace zenthor::platform
