// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "window/toolkit/Canvas.hpp"

namespace tollmark {

class GuiHub;

// The "roll dice" button beside a die face showing the last value rolled.
class GuiDiceButton {
 public:
  GuiDiceButton(Canvas& canvas, GuiHub& hub);

  void create_dice();
  void roll_dice();
  void hide_dice();
  void show_dice();
  PushButton& button() { return *_dice_button; }

 private:
  Canvas& _canvas;
  GuiHub& _hub;
  ItemId _dice_text = 0;
  int _dice_num = 0;
  PushButton* _dice_button = nullptr;
};

}  // namespace tollmark
