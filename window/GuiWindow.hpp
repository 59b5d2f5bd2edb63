// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

#include "rules/Vaultacre.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

class GuiHub;

// The game's top-level window: the toolkit window plus, once built, the hub.
class GuiWindow : public GameWindow {
 public:
  enum class EventLoop { kRun, kSkip };

  explicit GuiWindow(std::unique_ptr<RandomSource> random = make_system_random(),
                     PauseFunction pause = sleeping_pause(), EventLoop loop = EventLoop::kRun);
  ~GuiWindow() override;

  void set_title(const std::string& title) override;
  void set_background(const std::string& colour) override;
  WindowHooks& build_hub(Tollmark& game) override;
  // Shows the window, then runs the event loop (unless told to skip it, as
  // tests do to drive the window themselves).
  void run_event_loop() override;
  [[noreturn]] void destroy_and_exit() override;

  TopLevel& top_level() { return *_master; }
  // The game's chance: the die, drawn names, colours and places, and the
  // computer players' decisions.
  RandomSource& random() { return *_random; }
  GuiHub& hub() { return *_hub; }

 private:
  std::unique_ptr<RandomSource> _random;
  std::unique_ptr<TopLevel> _master;  // declared before the hub: it must outlive the hub's canvas
  std::unique_ptr<GuiHub> _hub;
  EventLoop _loop;
};

}  // namespace tollmark
