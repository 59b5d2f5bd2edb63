// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"

namespace tollmark::testing {

// Stands in for the window: records every hook the rules call, in order.
class RecordingHooks : public WindowHooks {
 public:
  void player_bankrupt(const std::string& name) override { calls.push_back("player " + name); }
  void empty_bankrupt_space(GameSpace& space) override {
    calls.push_back("space " + space.get_name());
  }
  void check_for_winner() override { calls.push_back("end test"); }

  std::vector<std::string> calls;
};

// Quit cannot end the test process, so the seam throws this instead.
struct QuitCalled {};

class RecordingWindow : public GameWindow {
 public:
  explicit RecordingWindow(RecordingHooks& hooks) : _hooks(hooks) {}
  void set_title(const std::string& title) override { this->title = title; }
  void set_background(const std::string& colour) override { background = colour; }
  WindowHooks& build_hub(Tollmark& /*game*/) override { return _hooks; }
  void run_event_loop() override {}
  [[noreturn]] void destroy_and_exit() override { throw QuitCalled{}; }

  std::string title;
  std::string background;

 private:
  RecordingHooks& _hooks;
};

inline std::vector<Money> rent_table() {
  return {kRentTable.begin(), kRentTable.end()};
}

}  // namespace tollmark::testing
