// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiDiceButton.hpp"
#include "window/TextRoom.hpp"

#include <string>

#include "window/GuiGameLogic.hpp"
#include "window/GuiHub.hpp"
#include "window/Narration.hpp"
#include "window/ReadingPlaces.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

namespace {
// Rolls the die, shows and describes the value, then hands it to the turn controller, which plays
// the move and decides whether the button is shown or hidden. While there is no current player,
// the value moves nobody and the controller adds a player instead.
constexpr double kShownX = 1050;
constexpr double kDieLeft = 1200;
// The caption's room ends this far short of the die: 1200 - 1050 - 8 = 142 pixels.
constexpr double kGap = 8;
constexpr double kHiddenX = 100000;  // beyond the canvas's right edge
constexpr double kButtonY = 173;
}  // namespace

GuiDiceButton::GuiDiceButton(Canvas& canvas, GuiHub& hub) : _canvas(canvas), _hub(hub) {
  create_dice();
}

void GuiDiceButton::create_dice() {
  _canvas.create_rectangle(kDieLeft, 175, 1250, 225,
                           {.fill = "white", .outline = "black", .width = 6.75});
  _dice_button = &_canvas.create_button(language::translated("Controls", "roll dice"), 20,
                                        [this] { roll_dice(); });
  // Up to the die, a little apart.
  _dice_button->set_room(text_room(kDieLeft - kShownX - kGap));
  // The face starts from the initial _dice_num, 0, until the first roll.
  _dice_text = _canvas.create_text(1224, 202, language::number(_dice_num), 40);
  _hub.reader().add_readable(_dice_text, reading::die);
  _hub.get_narration().describe_die(_dice_text, _dice_num);
  _hub.reader().add_readable(*_dice_button, reading::die);
  show_dice();
}

void GuiDiceButton::roll_dice() {
  _dice_num = _hub.random().uniform(kDieLowest, kDieHighest);
  _canvas.set_text(_dice_text, language::number(_dice_num));
  _hub.get_narration().describe_die(_dice_text, _dice_num);
  // Comes last because it may play whole computer turns, each with its own roll, before returning;
  // _dice_num can then hold a later value.
  _hub.get_logic().move_player(_dice_num);
}

void GuiDiceButton::hide_dice() {
  _dice_button->place(kHiddenX, kButtonY);
}

void GuiDiceButton::show_dice() {
  _dice_button->place(kShownX, kButtonY);
}

}  // namespace tollmark
