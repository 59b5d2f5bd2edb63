// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiBuyButton.hpp"
#include "window/TextRoom.hpp"

#include "window/GuiDiceButton.hpp"
#include "window/GuiGameLogic.hpp"
#include "window/GuiHub.hpp"
#include "window/GuiLookups.hpp"
#include "window/GuiOwnerMarks.hpp"
#include "window/ReadingPlaces.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

namespace {
// Offers a purchase by moving one button between its frame and a spot off the canvas, and by
// filling or clearing that frame. The turn controller has the offer worked out again whenever it
// sets the current player and after each purchase. A press goes to the controller's buy_space,
// which, once the purchase has succeeded, calls back here to colour the tile before the offer is
// worked out anew.
constexpr double kShownX = 1050;
constexpr double kFrameRight = 1240;
// Kept free between the caption and the frame's right edge: 1240 - 1050 - 8 leaves the caption 182
// pixels.
constexpr double kGap = 8;
constexpr double kHiddenX = 4050;  // beyond the canvas's right edge
constexpr double kButtonY = 475;
}  // namespace

GuiBuyButton::GuiBuyButton(Canvas& canvas, Tollmark& tollmark, GuiHub& hub)
    : _canvas(canvas), _tollmark(tollmark), _hub(hub) {
  buy_button();
}

void GuiBuyButton::buy_button() {
  _buy_button_outline = _canvas.create_rectangle(1040, 460, kFrameRight, 545, {.fill = "red"});
  _button = &_canvas.create_button(language::translated("Controls", "Buy Property"), 20,
                                   [this] { buy_button_press(); });
  // Inside its frame.
  _button->set_room(text_room(kFrameRight - kShownX - kGap));
  _button->place(kShownX, kButtonY);
  _hub.reader().add_readable(*_button, reading::buy);
}

void GuiBuyButton::set_buy_button_color(const std::string& cur_player) {
  const int pos = _tollmark.get_player_current_position(cur_player);
  // Position 0 gets no offer, whatever its space would answer.
  if (pos == 0) {
    hide_offer();
    return;
  }
  const GameSpace& space = *get_spaces(_tollmark)[static_cast<std::size_t>(pos)];
  if (space.is_for_sale_to(_tollmark.get_player_object(cur_player))) {
    _button->place(kShownX, kButtonY);
    _canvas.set_fill(_buy_button_outline, get_cur_player_color(_canvas, _tollmark, cur_player));
    _canvas.set_outline(_buy_button_outline, "black");
    _canvas.keep_in_sight(*_button);
    return;
  }
  hide_offer();
}

void GuiBuyButton::hide_offer() {
  // Hiding only moves the button: it still exists, at 4050 on a canvas 1400 wide.
  _button->place(kHiddenX, kButtonY);
  // Bought from the keyboard: the next thing wanted is the die.
  _button->pass_keyboard_to(_hub.get_dice_button().button());
  _canvas.set_fill(_buy_button_outline, "");
  _canvas.set_outline(_buy_button_outline, "");
}

void GuiBuyButton::buy_button_press() {
  _hub.get_logic().buy_space();
}

void GuiBuyButton::modify_space_color(const std::string& cur_player) {
  Player& player = get_players(_tollmark).at(cur_player);
  const GameSpace& space = *get_spaces(_tollmark)[static_cast<std::size_t>(player.get_position())];
  const OwnerRef owner = space.get_owner();
  // A tile that is unowned or belongs to someone else keeps its colour.
  if (owner && owner->get().get_name() == cur_player) {
    // Tile and token must both be drawn by now, as their ids are read without a check.
    _canvas.set_fill(*space.get_gui_element(), _canvas.fill(*player.get_gui_element()));
    _hub.get_owner_marks().show_owner(space);
  }
}

}  // namespace tollmark
