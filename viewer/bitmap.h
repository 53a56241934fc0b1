// Pictures as the viewer draws them: rows of RGB pixels in the 16 colours of
// the classic palette.
#pragma once

#include <cstdint>
#include <vector>

namespace zenthor::viewer {

struct Rgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kDarkCyan{0, 128, 128};
inline constexpr Rgb kCyan{0, 255, 255};
inline constexpr Rgb kYellow{255, 255, 0};
inline constexpr Rgb kOlive{128, 128, 0};
inline constexpr Rgb kRed{255, 0, 0};
inline constexpr Rgb kDarkRed{128, 0, 0};

inline constexpr int kSquarePixels = 32;

// A picture, top row first. An empty one (no pixels) stands for a picture
// that could not be loaded: drawing it changes nothing.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;

  bool empty() const { return pixels.empty(); }
  const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
  Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

Bitmap MakeBitmap(int width, int height, Rgb fill);

}  // namespace zenthor::viewer
