// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The least any X client can spend on a forced redraw with a pause before it:
// sleeps 100 ms, fills one 43x43 rectangle (the size of a fade step) in the
// other of two colours, and flushes, REDRAWS times. No toolkit, no round trip
// per redraw. scripts/compare-redraw measures it like the two games, so that
// their cost per redraw can be set against what this machine charges for
// waking a client and the X server up to change a few pixels at all.
//
//   redraw_floor REDRAWS
//
// Same handshake as measured_game: "READY" once the window is mapped and the
// X server has caught up, one line on stdin to start, "RESULT {...}" after the
// last redraw has reached the X server, one more line to exit.

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

// A round trip: every request sent before it has been handled.
void sync(xcb_connection_t* connection) {
  std::unique_ptr<xcb_get_input_focus_reply_t, FreeReply> reply(
      xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace

int main(int argc, char** argv) {
  const long redraws = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 0;
  if (redraws <= 0) {
    std::cerr << "usage: redraw_floor REDRAWS\n";
    return 2;
  }
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(xcb_connect(nullptr, nullptr),
                                                                     &xcb_disconnect);
  xcb_connection_t* connection = owned.get();
  if (xcb_connection_has_error(connection)) {
    std::cerr << "redraw_floor: cannot connect to the X server\n";
    return 1;
  }
  const xcb_screen_t& screen = *xcb_setup_roots_iterator(xcb_get_setup(connection)).data;

  const xcb_window_t window = xcb_generate_id(connection);
  const std::uint32_t background[] = {screen.white_pixel};
  xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, 0, 0, 800, 600, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen.root_visual, XCB_CW_BACK_PIXEL,
                    background);
  xcb_map_window(connection, window);
  const xcb_gcontext_t pen = xcb_generate_id(connection);
  xcb_create_gc(connection, pen, window, 0, nullptr);
  sync(connection);

  std::cout << "READY" << std::endl;
  std::string line;
  std::getline(std::cin, line);

  constexpr std::uint32_t colours[] = {0xc8102e, 0x00843d};
  const xcb_rectangle_t step{100, 100, 43, 43};
  const auto start = std::chrono::steady_clock::now();
  for (long redraw = 0; redraw < redraws; ++redraw) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    xcb_change_gc(connection, pen, XCB_GC_FOREGROUND, &colours[redraw % 2]);
    xcb_poly_fill_rectangle(connection, window, pen, 1, &step);
    xcb_flush(connection);
  }
  sync(connection);
  const auto wall_us = std::chrono::duration_cast<std::chrono::microseconds>(
                           std::chrono::steady_clock::now() - start)
                           .count();

  std::cout << "RESULT {\"redraws\": " << redraws << ", \"wall_us\": " << wall_us << "}"
            << std::endl;
  std::getline(std::cin, line);
  return xcb_connection_has_error(connection) ? 1 : 0;
}
