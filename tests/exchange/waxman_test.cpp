#include "exchange/waxman.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_folder.h"

namespace zenthor {
namespace {

using testing_support::TempFolder;

TEST(WaxmanConversionTest, ConvertsTheMovesAfterTheHeader) {
  struct Case {
    std::string bytes;
    std::string converted;  // empty: not converted
  };
  const Case cases[] = {
      // A header line, then one move a line.
      {"Waxman position file\r\ne2-e4\r\ne7-e5\r\n", "waxman.pos file\r\n1.e2-e4\r\ne7-e5\r\n1/2"},
      // Text before the header's line end is dropped; later text is kept.
      {"junk\r\nmore\r\ng1-f3\r\nb8-c6\r\nnote\r\n", "waxman.pos file\r\n1.g1-f3\r\nb8-c6\r\nnote\r\n1/2"},
      // The carriage return may be up to five bytes before the "-", not six.
      {"Waxman position file\r\nNg1-f3\r\nNb8-c6\r\n", "waxman.pos file\r\n1.Ng1-f3\r\nNb8-c6\r\n1/2"},
      {"Waxman position file\r\n Ng1-f3\r\nNb8-c6\r\n", ""},
      // A file Zenthor exported itself: its first "-" at offset 2.
      {"e2-e4\r\ne7-e5\r\ng1-f3\r\nb8-c6\r\n", ""},
      {"O-O\r\ne7-e5\r\ng1-f3\r\nb8-c6\r\n", ""},
      // No "-" at all, unix line ends, too short.
      {"Waxman position file\r\ne2e4\r\ne7e5\r\n", ""},
      {"Waxman position file\ne2-e4\ne7-e5\n", ""},
      {"Waxman file\r\ne2-e4\r\n", ""},
      // A carriage return without a line feed: nothing to replace, still a game's end.
      {"Waxman position file\re2-e4 e7-e5 g1-f3", "\re2-e4 e7-e5 g1-f31/2"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> converted = ConvertedWaxmanText(c.bytes);
    if (c.converted.empty()) {
      EXPECT_FALSE(converted.has_value()) << c.bytes;
    } else {
      ASSERT_TRUE(converted.has_value()) << c.bytes;
      EXPECT_EQ(*converted, c.converted) << c.bytes;
    }
  }
}

TEST(WaxmanConversionTest, ReadsAtMost5000Bytes) {
  const std::string head = "Waxman position file\r\ne2-e4\r\n";
  const std::string bytes = head + std::string(6000 - head.size(), 'x');
  const std::optional<std::string> converted = ConvertedWaxmanText(bytes);
  ASSERT_TRUE(converted.has_value());
  EXPECT_EQ(converted->size(), 5000 - 20 + std::string("waxman.pos file\r\n1.").size() - 2 + 3);
}

TEST(WaxmanConversionTest, WritesTheCopyOnlyForAWaxmanFile) {
  TempFolder folder;
  EXPECT_FALSE(ConvertWaxmanPosition());  // no file
  TempFolder::Write("waxman.pos", "e2-e4\r\ne7-e5\r\ng1-f3\r\nb8-c6\r\n");
  EXPECT_FALSE(ConvertWaxmanPosition());
  EXPECT_FALSE(std::filesystem::exists("~axman.pos"));
  TempFolder::Write("waxman.pos", "Waxman position file\r\ne2-e4\r\ne7-e5\r\n");
  EXPECT_TRUE(ConvertWaxmanPosition());
  EXPECT_EQ(TempFolder::Read("~axman.pos"), "waxman.pos file\r\n1.e2-e4\r\ne7-e5\r\n1/2");
  EXPECT_EQ(TempFolder::Read("waxman.pos"), "Waxman position file\r\ne2-e4\r\ne7-e5\r\n");
}

TEST(WaxmanLocationTest, TypedLocationBecomesAFolder) {
  const std::pair<const char*, const char*> cases[] = {
      {"/opt/games", "/opt/games/"},
      {"/opt/games/", "/opt/games/"},
      {"/opt/games/waxman.exe", "/opt/games/"},
      {"/opt/games/WAXMAN.EXE", "/opt/games/"},
      {"~/chess", "~/chess/"},
      {"waxman.exe", ""},
      {"", "/"},
  };
  for (const auto& [typed, folder] : cases) EXPECT_EQ(WaxmanFolderOf(typed), folder) << typed;
}

}  // namespace
}  // namespace zenthor
