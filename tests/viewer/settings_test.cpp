/*
 * Tests the settings helpers, from pure string functions to real files. Path choice, INI lookup,
 * INI rewriting and integer parsing are checked on strings. The file tests go through the viewer's
 * window position read and save, in a fresh temporary folder per test. They cover a missing file,
 * rewriting around foreign content, a symbolic link, an unwritable place, and entries that are not
 * small regular files.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "viewer/window_position.h"

namespace zenthor::platform {
namespace {

TEST(SettingsFilePath, PrefersTheVariableThenTheConfigFolder) {
  // An explicit path wins. Then the config folder plus zenthor/win.ini, then home plus
  // .config/zenthor/win.ini. An empty string counts as unset, and nothing at all gives an empty
  // path.
  EXPECT_EQ(SettingsFilePathFrom("/tmp/my.ini", "/cfg", "/home/u"), "/tmp/my.ini");
  EXPECT_EQ(SettingsFilePathFrom(nullptr, "/cfg", "/home/u"), "/cfg/zenthor/win.ini");
  EXPECT_EQ(SettingsFilePathFrom("", "", "/home/u"), "/home/u/.config/zenthor/win.ini");
  EXPECT_EQ(SettingsFilePathFrom(nullptr, nullptr, nullptr), "");
}

TEST(FindIniValue, FindsTheKeyInItsOwnSectionOnly) {
  // Section and key match regardless of case, spaces and carriage returns around key and value are
  // dropped, and the first of two equal keys wins.
  const std::string text =
      "; comment\n"
      "[Other]\n"
      "top=99\n"
      "[zenthor3]\r\n"
      "  Left = 42 \r\n"
      "top=7\n"
      "top=8\n"
      "[Next]\n"
      "left=5\n";
  EXPECT_EQ(FindIniValue(text, "Zenthor3", "left"), "42");
  EXPECT_EQ(FindIniValue(text, "Zenthor3", "TOP"), "7");
  // A key only in a later section, or a section that is missing, gives no value.
  EXPECT_EQ(FindIniValue(text, "Zenthor3", "width"), std::nullopt);
  EXPECT_EQ(FindIniValue(text, "Missing", "top"), std::nullopt);
  EXPECT_EQ(FindIniValue("", "Zenthor3", "top"), std::nullopt);
}

TEST(SetIniValue, ChangesOneLineAndKeepsTheRest) {
  const std::string text =
      "; my settings\n"
      "[Other]\n"
      "top=99\n"
      "\n"
      "[Zenthor3]\n"
      "colour=blue\n"
      "top=7\n"
      "\n"
      "[Next]\n"
      "left=5\n";
  // Every line is written back with CRLF, even where the input used LF.
  EXPECT_EQ(SetIniValue(text, "Zenthor3", "top", "120"),
            "; my settings\r\n[Other]\r\ntop=99\r\n\r\n[Zenthor3]\r\ncolour=blue\r\ntop=120\r\n\r\n[Next]\r\n"
            "left=5\r\n");
  // A new key goes after the section's last line, before the blank line that separates sections.
  EXPECT_EQ(SetIniValue(text, "Zenthor3", "left", "30"),
            "; my settings\r\n[Other]\r\ntop=99\r\n\r\n[Zenthor3]\r\ncolour=blue\r\ntop=7\r\nleft=30\r\n\r\n"
            "[Next]\r\nleft=5\r\n");
  // A missing section is appended after a blank line, and a last line without newline gets one.
  EXPECT_EQ(SetIniValue("[Other]\nx=1", "Zenthor3", "top", "1"), "[Other]\r\nx=1\r\n\r\n[Zenthor3]\r\ntop=1\r\n");
  EXPECT_EQ(SetIniValue("", "Zenthor3", "top", "1"), "[Zenthor3]\r\ntop=1\r\n");
  EXPECT_EQ(SetIniValue("[Zenthor3]\r\ntop=1\r\n", "Zenthor3", "left", "2"), "[Zenthor3]\r\ntop=1\r\nleft=2\r\n");
}

TEST(ParseSettingInt, TakesWholeNumbersAndFallsBackOtherwise) {
  EXPECT_EQ(ParseSettingInt("250", 1), 250);
  EXPECT_EQ(ParseSettingInt("-40", 1), -40);
  EXPECT_EQ(ParseSettingInt("+3", 1), 3);
  // The whole text must be a number within range; anything else, including "99999", gives the
  // fallback.
  for (const char* bad : {"", "abc", "12abc", "1.5", "99999", "- 4"}) {
    EXPECT_EQ(ParseSettingInt(std::string(bad), 1), 1) << bad;
  }
  EXPECT_EQ(ParseSettingInt(std::nullopt, 10), 10);
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Seed and test name keep each test's folder apart; it is removed before and after each test.
    folder_ = std::filesystem::temp_directory_path() /
              ("zenthor_settings_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  std::string Read(const std::filesystem::path& file) {
    // Binary mode, so CRLF line ends are compared as written.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::filesystem::path folder_;
};

TEST_F(SettingsFileTest, WindowPositionRoundTripsAndKeepsOtherContent) {
  const std::string file = (folder_ / "deeper" / "win.ini").string();
  // With no file the position falls back to left 10, top 1.
  EXPECT_EQ(viewer::ReadWindowPosition(file), (viewer::WindowPosition{10, 1}));  // no file yet

  // The first field is left and the second top, as the written text shows.
  ASSERT_TRUE(viewer::SaveWindowPosition(file, {300, 200}));  // creates the folders
  EXPECT_EQ(Read(file), "[Zenthor3]\r\ntop=200\r\nleft=300\r\n");
  EXPECT_EQ(viewer::ReadWindowPosition(file), (viewer::WindowPosition{300, 200}));

  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << "# kept\n[Zenthor3]\nleft=oops\ntop=55\nextra=1\n[Other]\ntop=9\n";
  }
  // The unparsable left falls back to 10 while top is still read.
  EXPECT_EQ(viewer::ReadWindowPosition(file), (viewer::WindowPosition{10, 55}));  // bad left
  ASSERT_TRUE(viewer::SaveWindowPosition(file, {-5, 6}));
  // Existing keys change in place in their own order, and unknown keys, comments and other
  // sections remain.
  EXPECT_EQ(Read(file), "# kept\r\n[Zenthor3]\r\nleft=-5\r\ntop=6\r\nextra=1\r\n[Other]\r\ntop=9\r\n");
  // Only win.ini is left in the folder, so saving leaves no other file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "deeper"), {}), 1);  // no stray files
}

TEST_F(SettingsFileTest, LinkedFileIsChangedInPlaceWithItsPermissions) {
  std::filesystem::create_directories(folder_ / "real");
  const auto real = folder_ / "real" / "settings.ini";
  std::ofstream(real) << "[Zenthor3]\ntop=3\n";
  std::filesystem::permissions(real, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const auto link = folder_ / "win.ini";
  std::filesystem::create_symlink(real, link);

  // Writing through the link changes the file it points to. The link stays a link and the file
  // keeps its owner-only permissions.
  ASSERT_TRUE(WriteSettingString(link.string(), "Zenthor3", "top", "4"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(Read(real), "[Zenthor3]\r\ntop=4\r\n");
  EXPECT_EQ(std::filesystem::status(real).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SettingsFileTest, UnwritablePlaceReportsFailureAndReadsDefaults) {
  std::filesystem::create_directories(folder_);
  std::ofstream(folder_ / "plain") << "x";
  const std::string file = (folder_ / "plain" / "win.ini").string();  // under a file, not a folder
  // A path below a regular file cannot be created, so the write fails and the read gives the
  // fallback. An empty path also fails.
  EXPECT_FALSE(WriteSettingString(file, "Zenthor3", "top", "1"));
  EXPECT_EQ(ReadSettingInt(file, "Zenthor3", "top", 1), 1);
  EXPECT_FALSE(WriteSettingString("", "Zenthor3", "top", "1"));
}

// Whatever lies in the settings file's place that is not a small regular file
// reads as missing, is never written, and neither stops nor hangs the run.
TEST_F(SettingsFileTest, OnlyASmallRegularFileIsReadOrWritten) {
  std::filesystem::create_directories(folder_ / "folder");
  const auto fifo = folder_ / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto huge = folder_ / "huge.ini";
  {
    std::ofstream out(huge, std::ios::binary);
    // The header is 18 bytes, so this file is 18 bytes over the limit.
    out << "[Zenthor3]\ntop=40\n" << std::string(kMaxSettingsFileSize, ';');
  }
  const auto linkToZero = folder_ / "zero.ini";
  std::filesystem::create_symlink("/dev/zero", linkToZero);
  // A folder, a FIFO, a device, a link to a device and an oversized file all read as missing and
  // refuse the save.
  for (const std::string& file : {(folder_ / "folder").string(), fifo.string(), std::string("/dev/zero"),
                                 huge.string(), linkToZero.string()}) {
    EXPECT_EQ(viewer::ReadWindowPosition(file), (viewer::WindowPosition{10, 1})) << file;
    EXPECT_FALSE(viewer::SaveWindowPosition(file, {300, 200})) << file;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "folder"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "folder"));
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
  EXPECT_EQ(std::filesystem::file_size(huge), 18 + kMaxSettingsFileSize);
  // folder, fifo, huge.ini and zero.ini: four entries, nothing added by the failed saves.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 4);  // no stray files

  // At the limit the file is still taken.
  const auto full = folder_ / "full.ini";
  {
    std::ofstream out(full, std::ios::binary);
    const std::string head = "[Zenthor3]\ntop=40\n";
    // Header plus filler makes exactly kMaxSettingsFileSize bytes; it is read, giving top 40 and
    // the default left 10.
    out << head << std::string(kMaxSettingsFileSize - head.size(), ';');
  }
  EXPECT_EQ(viewer::ReadWindowPosition(full.string()), (viewer::WindowPosition{10, 40}));
}

}  // namespace
}  // namespace zenthor::platform
