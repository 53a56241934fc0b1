#include "platform/installed_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_folder.h"

namespace zenthor::platform {
namespace {

using testing_support::TempFolder;

// The current folder first, then the installed folder, else the name as it
// was (for the caller's own not-found message).
TEST(InstalledFilesTest, LocalFileFirstThenInstalledOne) {
  TempFolder folder;
  const std::string doc = (std::filesystem::current_path() / "doc").string();
  std::filesystem::create_directories("doc/examples");
  TempFolder::Write("doc/ReadMeZ7.txt", "manual");
  TempFolder::Write("doc/examples/Font.map", "map");
  std::filesystem::create_directory("doc/examples/Folder.map");  // not a file to read

  EXPECT_EQ(LocalOrInstalledFile("ReadMeZ7.txt", "", doc), doc + "/ReadMeZ7.txt");
  EXPECT_EQ(LocalOrInstalledFile("Font.map", "examples", doc), doc + "/examples/Font.map");
  EXPECT_EQ(LocalOrInstalledFile("Font.map", "", doc), "Font.map");  // not in that subfolder
  EXPECT_EQ(LocalOrInstalledFile("Missing.txt", "", doc), "Missing.txt");
  EXPECT_EQ(LocalOrInstalledFile("ReadMeZ7.txt", "", ""), "ReadMeZ7.txt");  // not installed
  EXPECT_EQ(LocalOrInstalledFile("Folder.map", "examples", doc), "Folder.map");

  TempFolder::Write("ReadMeZ7.txt", "my own copy");
  EXPECT_EQ(LocalOrInstalledFile("ReadMeZ7.txt", "", doc), "ReadMeZ7.txt");
}

// The test program lies in a build tree, which has no documentation folder
// beside it.
TEST(InstalledFilesTest, BuildTreeHasNoInstalledFolder) { EXPECT_EQ(InstalledDocFolder(), ""); }

}  // namespace
}  // namespace zenthor::platform
