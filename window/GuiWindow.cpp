// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiWindow.hpp"

#include "window/GuiHub.hpp"
#include "window/toolkit/Canvas.hpp"

namespace tollmark {

GuiWindow::GuiWindow(std::unique_ptr<RandomSource> random, PauseFunction pause, EventLoop loop)
    : _random(random ? std::move(random) : make_system_random()),
      _master(std::make_unique<TopLevel>(std::move(pause))),
      _loop(loop) {}

GuiWindow::~GuiWindow() = default;

void GuiWindow::set_title(const std::string& title) {
  _master->set_title(title);
}

void GuiWindow::set_background(const std::string& colour) {
  _master->set_background(colour);
}

WindowHooks& GuiWindow::build_hub(Tollmark& game) {
  _hub = std::make_unique<GuiHub>(*_master, *_random, game);
  return *_hub;
}

void GuiWindow::run_event_loop() {
  _master->show();
  if (_loop == EventLoop::kRun) {
    _master->run_event_loop();
  }
}

void GuiWindow::destroy_and_exit() {
  // The window goes first; unwinding to the event loop then ends the program,
  // which leaves with status 0 once the loop sees the window gone.
  _master->close();
  throw WindowClosed{};
}

}  // namespace tollmark
