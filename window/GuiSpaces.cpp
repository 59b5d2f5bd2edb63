// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiSpaces.hpp"
#include "window/TextRoom.hpp"

#include "window/BoardRing.hpp"
#include "window/GuiLookups.hpp"
#include "window/Phrases.hpp"
#include "window/ReadingPlaces.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

namespace {
constexpr double kBaseUpperLeft = 148.5;
constexpr double kBaseLowerRight = 236.25;
constexpr double kTilePitch = 99;
// The label sits left of and above the tile's centre.
constexpr double kLabelDx = 35;
constexpr double kLabelDy = 32;
}  // namespace

GuiSpaces::GuiSpaces(Canvas& canvas, ScreenReader& reader, Tollmark& tollmark)
    : _canvas(canvas), _reader(reader), _spaces(get_spaces(tollmark)) {
  _reader.name_reading_place(reading::board, phrases::board());
  create_spaces();
  set_game_space_colors();
  set_go_space_color();
}

void GuiSpaces::create_spaces() {
  const double my_dir = kTilePitch;
  double dir_x = kTilePitch;
  double dir_y = kTilePitch;
  for (int index = 0; index < kBoardSize; ++index) {
    const auto [tile, label] = build_space_obj_tuple(index, kBaseUpperLeft, kBaseLowerRight);
    if (index == 0) {
      continue;
    }
    if (index == 1) {
      move_obj(label, my_dir, 0);
      move_obj(tile, my_dir, 0);
      continue;
    }
    std::tie(dir_x, dir_y) = determine_space_location(index, my_dir, dir_x, dir_y);
    move_obj(tile, dir_x, dir_y);
    move_obj(label, dir_x, dir_y);
  }
}

std::pair<ItemId, ItemId> GuiSpaces::build_space_obj_tuple(int index, double ulc, double lrc) {
  const ItemId tile = _canvas.create_rectangle(ulc, ulc, lrc, lrc, {.fill = "white"});
  // It takes its owner's colour, which may be too dark for black text.
  _canvas.set_backdrop(tile);
  const ItemId label = _canvas.create_text(ulc + kLabelDx, ulc + kLabelDy, build_space_text(index));
  // From the tile's left edge to as far right of the label's centre.
  _canvas.set_room(label, text_room(2 * kLabelDx));
  _spaces[static_cast<std::size_t>(index)]->set_gui_element(tile);
  _reader.add_readable(tile, reading::board);
  return {tile, label};
}

std::string GuiSpaces::build_space_text(int index) const {
  const GameSpace& space = *_spaces[static_cast<std::size_t>(index)];
  using language::number;
  const std::string place = number(index + 1);
  if (index == 0) {
    const auto& go = static_cast<const GoSpace&>(space);
    //: The GO tile: %1 its number on the board, %2 its name, %3 what it pays.
    return language::fill(language::translated("Tile", "%1\n%2\nCollect: %3"),
                          {place, space_name(space), number(go.get_payout())});
  }
  //: A tile: %1 its number on the board, %2 its name as the tile shows it
  //: (the space names' shorter forms, see the context Space), %3 its rent,
  //: %4 its price. The tile is small: keep the words short.
  return language::fill(language::translated("Tile", "%1\n%2\nrent:%3\nprice:%4"),
                        {place, tile_name(space), number(space.get_rent().value_or(0)),
                         number(space.get_purchase_amt().value_or(0))});
}

std::pair<double, double> GuiSpaces::determine_space_location(int index, double my_dir,
                                                              double dir_x, double dir_y) {
  if (index < 2 || index >= kBoardSize) {
    return {dir_x, dir_y};
  }
  // A tile's whole displacement is its grid cell, counted in steps.
  const Cell cell = cell_of(index);
  return {cell.column * my_dir, cell.row * my_dir};
}

void GuiSpaces::move_obj(ItemId obj, double x_axis, double y_axis) {
  _canvas.move(obj, x_axis, y_axis);
}

void GuiSpaces::set_game_space_colors() {
  bool toggle = false;
  for (const auto& space : _spaces) {
    _canvas.set_fill(*space->get_gui_element(), toggle ? "grey" : "white");
    toggle = !toggle;
  }
}

void GuiSpaces::set_go_space_color() {
  _canvas.set_fill(*_spaces[0]->get_gui_element(), "orange");
}

}  // namespace tollmark
