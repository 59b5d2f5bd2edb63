// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "window/toolkit/Canvas.hpp"

namespace tollmark {

// Draws one player's token: an outline picked by shape key, filled with the
// player's colour. The token's fill is the only record of that colour.
class GuiPlayer {
 public:
  explicit GuiPlayer(Canvas& canvas, std::string color = "red", std::string shape_key = "d");

  ItemId create_player();

 private:
  Canvas& _canvas;
  std::string _color;
  std::string _shape_key;
};

}  // namespace tollmark
