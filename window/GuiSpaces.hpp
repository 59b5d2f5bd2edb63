// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <utility>

#include "rules/Vaultacre.hpp"
#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/ScreenReader.hpp"

namespace tollmark {

// The 25 labelled tiles, laid clockwise in a ring from GO in the top-left corner.
class GuiSpaces {
 public:
  GuiSpaces(Canvas& canvas, ScreenReader& reader, Tollmark& tollmark);

  void create_spaces();
  // Draws one tile and its label at the base corners and records the tile in
  // its space; returns (tile id, label id).
  std::pair<ItemId, ItemId> build_space_obj_tuple(int index, double ulc, double lrc);
  std::string build_space_text(int index) const;
  // The whole displacement of tile `index` from the base position: its grid
  // cell, in steps of `my_dir`. Indices 0 and 1, which create_spaces places
  // itself, keep the running offset (dir_x, dir_y).
  static std::pair<double, double> determine_space_location(int index, double my_dir, double dir_x,
                                                            double dir_y);
  void move_obj(ItemId obj, double x_axis, double y_axis);
  void set_game_space_colors();
  void set_go_space_color();

 private:
  Canvas& _canvas;
  ScreenReader& _reader;
  const SpaceList& _spaces;
};

}  // namespace tollmark
