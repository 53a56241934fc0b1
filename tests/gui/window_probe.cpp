// Looks at a window on the X display for the window tests:
//
//   window_probe pixel WINDOW X Y                 prints "R G B" of a pixel
//   window_probe count WINDOW X Y W H R G B       prints how many pixels of the
//                                                 rectangle have that colour
//   window_probe close WINDOW                     asks the window to close, as
//                                                 a window manager's close does
//
// WINDOW is a decimal X window id; coordinates are in the window's client area.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Colour {
  unsigned long r, g, b;
};

Colour PixelColour(XImage* image, int x, int y) {
  const unsigned long pixel = XGetPixel(image, x, y);
  auto channel = [pixel](unsigned long mask) {
    unsigned long value = pixel & mask;
    while (mask != 0 && (mask & 1) == 0) {
      mask >>= 1;
      value >>= 1;
    }
    return mask == 0 ? 0 : value * 255 / mask;
  };
  return {channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
}

int Usage() {
  std::fprintf(stderr, "usage: window_probe pixel|count|close WINDOW ...\n");
  return 2;
}

int SendClose(Display* display, Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "window_probe: cannot open the display\n");
    return 1;
  }
  const Window window = std::strtoul(argv[2], nullptr, 10);
  int status = 0;
  if (std::strcmp(argv[1], "close") == 0) {
    status = SendClose(display, window);
  } else if (std::strcmp(argv[1], "pixel") == 0 && argc == 5) {
    const int x = std::atoi(argv[3]);
    const int y = std::atoi(argv[4]);
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 1;
    const Colour c = PixelColour(image, 0, 0);
    std::printf("%lu %lu %lu\n", c.r, c.g, c.b);
    XDestroyImage(image);
  } else if (std::strcmp(argv[1], "count") == 0 && argc == 10) {
    const int x = std::atoi(argv[3]), y = std::atoi(argv[4]);
    const int w = std::atoi(argv[5]), h = std::atoi(argv[6]);
    const Colour want{std::strtoul(argv[7], nullptr, 10), std::strtoul(argv[8], nullptr, 10),
                      std::strtoul(argv[9], nullptr, 10)};
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), AllPlanes,
                              ZPixmap);
    if (image == nullptr) return 1;
    int count = 0;
    for (int row = 0; row < h; ++row) {
      for (int column = 0; column < w; ++column) {
        const Colour c = PixelColour(image, column, row);
        count += c.r == want.r && c.g == want.g && c.b == want.b;
      }
    }
    std::printf("%d\n", count);
    XDestroyImage(image);
  } else {
    status = Usage();
  }
  XCloseDisplay(display);
  return status;
}
