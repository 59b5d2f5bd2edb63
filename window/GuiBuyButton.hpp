// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "rules/Vaultacre.hpp"
#include "window/toolkit/Canvas.hpp"

namespace tollmark {

class GuiHub;

// "Buy Property" in a frame of the buyer's colour, offered exactly when a
// press would succeed; after a purchase it also colours the bought tile.
class GuiBuyButton {
 public:
  GuiBuyButton(Canvas& canvas, Tollmark& tollmark, GuiHub& hub);

  void buy_button();
  void set_buy_button_color(const std::string& cur_player);
  void buy_button_press();
  void modify_space_color(const std::string& cur_player);

 private:
  void hide_offer();

  Canvas& _canvas;
  Tollmark& _tollmark;
  GuiHub& _hub;
  ItemId _buy_button_outline = 0;
  PushButton* _button = nullptr;
};

}  // namespace tollmark
