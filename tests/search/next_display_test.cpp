#include "search/next_display.h"

#include <gtest/gtest.h>

#include <string>

namespace zenthor {
namespace {

const std::string kRuyLopez = "e4 e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O Be7";

TEST(NextDisplayTest, MarkersNumberTheBlanks) {
  const std::string marked = MarkLineText("e4 e5 Nf3");
  ASSERT_EQ(marked.size(), 9u);
  EXPECT_EQ(static_cast<unsigned char>(marked[2]), 129);
  EXPECT_EQ(static_cast<unsigned char>(marked[5]), 130);
  // The first character is never a marker.
  EXPECT_EQ(MarkLineText(" e4 e5")[0], ' ');
}

TEST(NextDisplayTest, The128thBlankEndsTheText) {
  std::string line;
  for (int i = 1; i <= 130; ++i) line += (i == 1 ? "" : " ") + std::string(i % 2 == 1 ? "Nf3" : "Nf6");
  const std::string marked = MarkLineText(line);
  // 128 moves kept: the blank before the 129th became the end.
  EXPECT_EQ(marked.size(), 128u * 4 - 1);
  EXPECT_EQ(static_cast<unsigned char>(marked[marked.size() - 4]), 255);
  // The window starts at a marker, so only that blank goes.
  EXPECT_EQ(NextDisplay(marked, 128), "Nf3 Nf6 Nf3 Nf6 Nf3 64...Nf6");
  EXPECT_EQ(NextDisplay(marked, 129), "");
}

TEST(NextDisplayTest, WindowAroundTheLabelledMove) {
  const std::string marked = MarkLineText(kRuyLopez);
  const std::pair<int, const char*> cases[] = {
      {1, ""},                                    // below 2
      {2, "1...e5 Nf3 Nc6 Bb5 a6 Ba4 Nf6 O-O"},  // the window starts at the text: its first move goes
      {5, "e5 Nf3 Nc6 3.Bb5 a6 Ba4 Nf6 O-O"},     // the window's cut last move goes
      {9, "Nc6 Bb5 a6 Ba4 Nf6 5.O-O"},            // the labelled move's successor is cut after it
      {10, "Bb5 a6 Ba4 Nf6 O-O 5...Be7"},         // the last move
      {11, ""},                                   // beyond the line
      {200, ""},
  };
  for (const auto& [b, display] : cases) EXPECT_EQ(NextDisplay(marked, b), display) << b;
}

}  // namespace
}  // namespace zenthor
