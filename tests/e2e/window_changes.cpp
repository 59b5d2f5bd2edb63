// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Tells whether a window's picture changes within a while: exit status 0 if
// it does, 1 if it stays the same. Under a plain X server nothing but the
// program itself draws into its window, so a change means the program is
// still at work on screen.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

std::vector<char> grab(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) {
    return {};
  }
  XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) {
    return {};
  }
  std::vector<char> pixels(image->data,
                           image->data + static_cast<std::size_t>(image->bytes_per_line) *
                                             static_cast<std::size_t>(image->height));
  XDestroyImage(image);
  return pixels;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s WINDOW_ID MILLISECONDS\n", argv[0]);
    return 2;
  }
  const Window window = std::strtoul(argv[1], nullptr, 0);
  const auto within = std::chrono::milliseconds(std::atoi(argv[2]));
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_changes: cannot open display\n");
    return 2;
  }
  const std::vector<char> first = grab(display, window);
  bool changed = false;
  if (!first.empty()) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (!changed && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      changed = grab(display, window) != first;
    }
  }
  XCloseDisplay(display);
  return changed ? 0 : 1;
}
