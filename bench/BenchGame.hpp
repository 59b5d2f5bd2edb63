// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The game as the benchmarks drive it: the offscreen game every test and tool
// starts, with players joining through the panel as a person adds them.

#include <cstddef>
#include <string>

#include "tools/OffscreenGame.hpp"

namespace tollmark {

// The canvas's size, which the yardstick's empty window takes as well.
constexpr int kCanvasWidth = static_cast<int>(GuiHub::kCanvasWidth);
constexpr int kCanvasHeight = static_cast<int>(GuiHub::kCanvasHeight);

// A whole game in its window, shown at 1:1 unless told otherwise, with seeded
// draws and instant pauses.
class BenchGame : public OffscreenGame {
 public:
  explicit BenchGame(unsigned seed = 2026, bool shown = true);

  GuiGameLogic& logic() { return hub().get_logic(); }
  long long rolls();
  std::size_t players() { return game().get_all_players().size(); }

  // Types the name and sets the type toggle; press_add() then adds the player.
  void prepare_player(const std::string& name, bool computer);
  void press_add() { hub().get_add_button().add_player_button_press(); }
  void add_player(const std::string& name, bool computer = false) {
    prepare_player(name, computer);
    press_add();
  }
  // Adds unnamed-in-the-list players until the roster has `count`.
  void fill_roster(std::size_t count, bool computer = false);

  // The usual table: four humans, with the first frame drawn.
  void add_four_players() { add_players(4, true); }
  // `count` humans, Bonk first; all on GO (a crowd), or Bonk alone there and
  // the others down the board's left column, one to a space; with the first
  // frame drawn.
  void add_players(int count, bool crowd);

  void roll() { hub().get_dice_button().roll_dice(); }

 private:
  QLineEdit* _name_entry = nullptr;
  bool _computer_toggle = false;
};

}  // namespace tollmark
