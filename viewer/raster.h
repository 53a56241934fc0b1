// An RGB picture in memory that the viewer draws on with the raster
// operations of its board: copy, AND, OR and invert, pixel by pixel and
// colour by colour. The window shows parts of it as they change.
#pragma once

#include <cstdint>
#include <vector>

#include "viewer/bitmap.h"

namespace zenthor::viewer {

class Raster {
 public:
  Raster(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  // Three bytes per pixel (red, green, blue), rows top first, no padding.
  const std::uint8_t* data() const { return bytes_.data(); }
  Rgb at(int x, int y) const;

  // Each combines a bitmap with the picture at (x, y); the parts of the
  // bitmap outside the picture, and empty bitmaps, are left out.
  void Copy(const Bitmap& source, int x, int y);
  void And(const Bitmap& source, int x, int y);
  void Or(const Bitmap& source, int x, int y);
  // Inverts every colour of a rectangle.
  void Invert(int x, int y, int width, int height);

 private:
  template <typename Combine>
  void Apply(const Bitmap& source, int x, int y, Combine combine);

  int width_;
  int height_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace zenthor::viewer
