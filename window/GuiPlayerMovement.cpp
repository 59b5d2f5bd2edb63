// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiPlayerMovement.hpp"

#include "window/BoardRing.hpp"
#include "window/GuiDiceButton.hpp"
#include "window/GuiLookups.hpp"

namespace tollmark {

namespace {
// The walk counts GO as the space after 24, then goes on from space 1.
constexpr int kLapEnd = kBoardSize;
// Taken off all four sides: a tile 87.75 wide gets a marker 37.75 wide.
constexpr double kMarkerInset = 25;
constexpr int kFadeStepMs = 100;

}  // namespace

GuiPlayerMovement::GuiPlayerMovement(GuiDiceButton& dice, Canvas& canvas, TopLevel& top,
                                     Tollmark& tollmark)
    : _dice_button(dice), _canvas(canvas), _top(top), _tollmark(tollmark) {}

// The player's token must already be drawn and recorded. The position is only read here, so the
// walk starts from where the rules still have the player.
void GuiPlayerMovement::move_player(const std::string& player_name, int num_spaces) {
  const Player& player = _tollmark.get_player_object(player_name);
  const ItemId token = *player.get_gui_element();
  const int start = player.get_position();
  const int destination = start + num_spaces;
  // Stopping exactly on GO needs no crossing: from 23, a 2 gives 25.
  if (destination <= kLapEnd) {
    move_player_loop(token, destination, start);
  } else {
    // From 23, a 4 gives 27 and so remainder 2: the token walks to 25, crosses to 1, then goes on
    // to 2.
    const int remainder = destination - kLapEnd;
    move_player_loop(token, kLapEnd, start);
    move_player_loop(token, 1, kLapEnd);  // the crossing step from GO onto space 1
    if (remainder != 1) {
      move_player_loop(token, remainder, 1);
    }
  }
  // Zoomed in, the player sees where the token went, as the trail fades.
  _canvas.keep_in_sight(token);
  remove_indicators();
}

void GuiPlayerMovement::move_player_loop(ItemId player, int new_location, int old_location) {
  // The loop below doesn't run for this pair, as 25 is not less than 1, so a crossed GO gets no
  // marker.
  if (old_location == kLapEnd && new_location == 1) {
    move_obj(player, _space_size, 0);
  }
  while (old_location < new_location) {
    const Cell step = step_from(old_location);
    move_obj(player, step.column * _space_size, step.row * _space_size);
    ++old_location;
    // Called after the increment, since the marker belongs to the space before the given location:
    // 25 marks index 24, and 1 marks GO.
    indicate_old_pos(player, old_location);
  }
}

void GuiPlayerMovement::move_obj(ItemId obj, double x_axis, double y_axis) {
  _canvas.move(obj, x_axis, y_axis);
}

void GuiPlayerMovement::indicate_old_pos(ItemId player, int pos) {
  const int left = pos - 1;
  const std::string color = _canvas.fill(player);
  const ItemId tile = *get_spaces(_tollmark)[static_cast<std::size_t>(left)]->get_gui_element();
  create_oval(_canvas.coords(tile), color);
}

void GuiPlayerMovement::create_oval(const std::vector<double>& pos, const std::string& color) {
  _indicators.push_back(_canvas.create_oval(pos[0] + kMarkerInset, pos[1] + kMarkerInset,
                                            pos[2] - kMarkerInset, pos[3] - kMarkerInset,
                                            {.fill = color}));
}

// Blocks for a tenth of a second per marker, with the dice hidden throughout. The walk from 23 to
// 2 leaves markers on 23, 24 and 1, so it fades in 300 ms.
void GuiPlayerMovement::remove_indicators() {
  _dice_button.hide_dice();
  _canvas.force_redraw();
  for (const ItemId oval : _indicators) {
    delete_oval(oval);
    _top.pause(kFadeStepMs);
    _canvas.force_redraw();
  }
  // The ids are dead by now; kept, they would be removed again after the next move.
  _indicators.clear();
  _dice_button.show_dice();
}

void GuiPlayerMovement::delete_oval(ItemId oval) {
  _canvas.remove(oval);
}

}  // namespace tollmark
