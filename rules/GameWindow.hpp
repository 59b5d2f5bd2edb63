// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace tollmark {

class GameSpace;
class Tollmark;

// What the rules tell the window while a bankruptcy is under way.
class WindowHooks {
 public:
  virtual ~WindowHooks() = default;
  virtual void player_bankrupt(const std::string& name) = 0;
  virtual void empty_bankrupt_space(GameSpace& space) = 0;
  virtual void check_for_winner() = 0;
};

// The program's one top-level window, as the game object sees it. The rules
// build and test without any windowing toolkit; the window side implements this.
class GameWindow {
 public:
  virtual ~GameWindow() = default;
  virtual void set_title(const std::string& title) = 0;
  virtual void set_background(const std::string& colour) = 0;
  // Builds everything drawn and clicked; the result answers the game's hooks.
  virtual WindowHooks& build_hub(Tollmark& game) = 0;
  // Returns once the window no longer exists.
  virtual void run_event_loop() = 0;
  // Takes the window down and ends the program; never returns to its caller.
  [[noreturn]] virtual void destroy_and_exit() = 0;
};

}  // namespace tollmark
