// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"
#include "window/toolkit/Canvas.hpp"

namespace tollmark {

class GuiDiceButton;

// Walks a token along the ring, dropping a marker on each space it leaves,
// then fades the markers oldest first. It only draws: the rules move comes after.
class GuiPlayerMovement {
 public:
  GuiPlayerMovement(GuiDiceButton& dice, Canvas& canvas, TopLevel& top, Tollmark& tollmark);

  void move_player(const std::string& player_name, int num_spaces);
  // Walk locations are space indices, plus 25 for GO reached at the end of a lap.
  void move_player_loop(ItemId player, int new_location, int old_location);
  void move_obj(ItemId obj, double x_axis, double y_axis);
  void indicate_old_pos(ItemId player, int pos);
  void create_oval(const std::vector<double>& pos, const std::string& color);
  void remove_indicators();
  void delete_oval(ItemId oval);

  const std::vector<ItemId>& indicators() const { return _indicators; }

  // One eighth of the board square's side: a step moves exactly one grid cell,
  // whose 2.25-pixel surplus over the tile pitch depends only on the cell.
  static constexpr double kSpaceSize = 101.25;

 private:
  GuiDiceButton& _dice_button;
  Canvas& _canvas;
  TopLevel& _top;
  Tollmark& _tollmark;
  double _space_size = kSpaceSize;
  std::vector<ItemId> _indicators;
};

}  // namespace tollmark
