/*
 * Keeps an RGB picture as one byte vector, three bytes per pixel in row order, and draws bitmaps
 * into it through the template Apply, which clips the bitmap to the picture while Copy, And and Or
 * each supply the rule for one colour byte; Invert works on a clipped rectangle alone.
 */
#include "viewer/raster.h"

#include <algorithm>

namespace zenthor::viewer {

Raster::Raster(int width, int height)
    : width_(width), height_(height), bytes_(static_cast<std::size_t>(width * height * 3), 0) {}

Rgb Raster::at(int x, int y) const {
  // Pixel (1, 2) in a picture 4 wide starts at byte (2 * 4 + 1) * 3 = 27.
  const std::size_t i = static_cast<std::size_t>((y * width_ + x) * 3);
  return {bytes_[i], bytes_[i + 1], bytes_[i + 2]};
}

template <typename Combine>
void Raster::Apply(const Bitmap& source, int x, int y, Combine combine) {
  if (source.empty()) return;
  // Starting at -y skips bitmap rows above the picture: with y = -3, bitmap row 3 lands on picture
  // row 0.
  for (int row = std::max(0, -y); row < source.height && y + row < height_; ++row) {
    for (int column = std::max(0, -x); column < source.width && x + column < width_; ++column) {
      const Rgb& pixel = source.at(column, row);
      std::uint8_t* out = &bytes_[static_cast<std::size_t>(((y + row) * width_ + x + column) * 3)];
      out[0] = combine(out[0], pixel.r);
      out[1] = combine(out[1], pixel.g);
      out[2] = combine(out[2], pixel.b);
    }
  }
}

void Raster::Copy(const Bitmap& source, int x, int y) {
  Apply(source, x, y, [](std::uint8_t, std::uint8_t s) { return s; });
}

void Raster::And(const Bitmap& source, int x, int y) {
  Apply(source, x, y, [](std::uint8_t d, std::uint8_t s) { return static_cast<std::uint8_t>(d & s); });
}

void Raster::Or(const Bitmap& source, int x, int y) {
  Apply(source, x, y, [](std::uint8_t d, std::uint8_t s) { return static_cast<std::uint8_t>(d | s); });
}

void Raster::Invert(int x, int y, int width, int height) {
  for (int row = std::max(0, y); row < std::min(height_, y + height); ++row) {
    for (int column = std::max(0, x); column < std::min(width_, x + width); ++column) {
      std::uint8_t* out = &bytes_[static_cast<std::size_t>((row * width_ + column) * 3)];
      for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>(~out[c]);
    }
  }
}

}  // namespace zenthor::viewer
