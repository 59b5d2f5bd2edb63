// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiStatWindow.hpp"
#include "window/TextRoom.hpp"

#include <algorithm>

#include "window/GuiLookups.hpp"
#include "window/GuiOwnerMarks.hpp"
#include "window/Palette.hpp"
#include "window/ReadingPlaces.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

namespace {
constexpr double kKeyLeft = 1020;
constexpr double kKeyRight = kKeyLeft + kMarkSize;
// The panel's texts are centred on this; the room a translation has: the
// current player's box, and the money list between the colour keys and the
// panel's edge.
constexpr double kCentreX = 1160;
constexpr double kBoxLeft = 1030;
constexpr double kBoxRight = 1310;
constexpr double kPanelInnerRight = 1338;
constexpr double kGap = 4;
constexpr double kBoxRoom = 2 * (std::min(kCentreX - kBoxLeft, kBoxRight - kCentreX) - kGap);
constexpr double kListRoom =
    2 * (std::min(kCentreX - kKeyRight, kPanelInnerRight - kCentreX) - kGap);

// A space's rent or price with its currency sign, or the word for none: a
// language that writes the sign apart from the number ("250 $") writes the
// word without it.
std::string money_text(std::optional<Money> amount) {
  if (amount) {
    //: An amount in dollars in the current player's box, %1 the number.
    return language::fill(language::translated("Stats", "%1$"), {language::number(*amount)});
  }
  //: No amount: GO has neither rent nor price. In English the dollar sign
  //: follows as it follows an amount; a language may leave it out.
  return language::translated("Stats", "None$");
}
}  // namespace

GuiStatWindow::GuiStatWindow(Canvas& canvas, ScreenReader& reader, Tollmark& tollmark)
    : _canvas(canvas), _reader(reader), _tollmark(tollmark), _dusty_blue(kDustyBlue) {
  create_window();
}

void GuiStatWindow::create_window() {
  _canvas.create_rectangle(995, 135, 1345, 945,
                           {.fill = _dusty_blue, .outline = "black", .width = 13.5});
  _cur_stat_outline = _canvas.create_rectangle(kBoxLeft, 320, kBoxRight, 420);
  _cur_player_color = _canvas.create_rectangle(kBoxLeft, 320, kBoxRight, 347);
  // The player's line lies on the strip, in their colour, and the space's on
  // the box, in the colour of the space's tile.
  _canvas.set_backdrop(*_cur_stat_outline);
  _canvas.set_backdrop(*_cur_player_color);
  const ItemId heading =
      _canvas.create_text(kCentreX, 300, language::translated("Stats", "Current Player:"), 20);
  _canvas.set_room(heading, text_room(kBoxRoom));
  _cur_stat_window = _canvas.create_text(kCentreX, 370, "", 15);
  _canvas.set_room(*_cur_stat_window, text_room(kBoxRoom));
  const std::string all_stats = set_all_stat();
  _all_stat_window = _canvas.create_text(kCentreX, 675, all_stats, 15);
  _canvas.set_room(*_all_stat_window, text_room(kListRoom));
  _reader.add_readable(heading, reading::current_player);
  _reader.add_readable(*_cur_stat_window, reading::current_player);
  _reader.add_readable(*_all_stat_window, reading::money);
}

void GuiStatWindow::build_player_color_key() {
  const std::size_t players = get_players(_tollmark).size();
  if (_color_key.size() < players) {
    // Placed beside its player's line once the list has the line.
    const ItemId oval = _canvas.create_oval(kKeyLeft, 0, kKeyRight, kMarkSize, {.fill = "white"});
    _canvas.set_label(oval, owner_mark(_color_key.size()), kMarkPoints);
    _color_key.push_back(oval);
  }
  set_color_key_colors();
}

void GuiStatWindow::align_color_key() {
  // Each oval centred on its own line: the list is one block centred on its
  // point, its lines as far apart as its font sets them. A change of money
  // alone moves no line.
  const std::vector<double> middles = _canvas.line_middles(*_all_stat_window);
  if (middles == _key_aligned_to && _aligned_ovals == _color_key.size()) {
    return;
  }
  _key_aligned_to = middles;
  _aligned_ovals = _color_key.size();
  for (std::size_t i = 0; i < _color_key.size() && i < middles.size(); ++i) {
    const std::vector<double> oval = _canvas.coords(_color_key[i]);
    const double shift = middles[i] - (oval[1] + oval[3]) / 2;
    if (shift != 0) {
      _canvas.move(_color_key[i], 0, shift);
    }
  }
}

void GuiStatWindow::set_color_key_colors() {
  const PlayerMap& players = get_players(_tollmark);
  const std::size_t shown = std::min(players.size(), _color_key.size());
  const auto colour = [&](std::size_t i) {
    const std::optional<ItemId> token = players.at_index(i).get_gui_element();
    _canvas.set_fill(_color_key[i], token ? _canvas.fill(*token) : std::string());
  };
  for (const std::size_t i : _key_ovals_to_recolour) {
    if (i < _key_ovals_coloured) {
      colour(i);
    }
  }
  _key_ovals_to_recolour.clear();
  for (; _key_ovals_coloured < shown; ++_key_ovals_coloured) {
    colour(_key_ovals_coloured);
  }
}

void GuiStatWindow::token_recoloured(const std::string& name) {
  _key_ovals_to_recolour.push_back(get_players(_tollmark).index_of(name));
}

const std::string& GuiStatWindow::set_all_stat() {
  const PlayerMap& players = get_players(_tollmark);
  bool changed = false;
  for (std::size_t i = 0; i < _listed_money.size(); ++i) {
    const Player& player = players.at_index(i);
    if (player.get_balance() != _listed_money[i]) {
      rewrite_stat_line(i, player);
      changed = true;
    }
  }
  for (std::size_t i = _listed_money.size(); i < players.size(); ++i) {
    const Player& player = players.at_index(i);
    _line_starts.push_back(_all_stats.size());
    _listed_money.push_back(player.get_balance());
    _all_stats += stat_line(player);
    changed = true;
  }
  if (changed && _all_stat_window) {
    _canvas.set_text(*_all_stat_window, _all_stats);
    align_color_key();
  }
  return _all_stats;
}

std::string GuiStatWindow::stat_line(const Player& player) {
  //: A line of the money list: %1 the player, %2 the money.
  return language::fill(language::translated("Stats", "%1: %2$"),
                        {player.get_name(), language::number(player.get_balance())}) +
         "\n";
}

void GuiStatWindow::rewrite_stat_line(std::size_t index, const Player& player) {
  const std::size_t start = _line_starts[index];
  const std::size_t end =
      index + 1 < _line_starts.size() ? _line_starts[index + 1] : _all_stats.size();
  const std::string line = stat_line(player);
  _all_stats.replace(start, end - start, line);
  const auto shift =
      static_cast<std::ptrdiff_t>(line.size()) - static_cast<std::ptrdiff_t>(end - start);
  for (std::size_t later = index + 1; later < _line_starts.size(); ++later) {
    _line_starts[later] =
        static_cast<std::size_t>(static_cast<std::ptrdiff_t>(_line_starts[later]) + shift);
  }
  _listed_money[index] = player.get_balance();
}

void GuiStatWindow::show_cur_player_stats(const std::string& cur_player_name) {
  const SpaceList& spaces = get_spaces(_tollmark);
  const int pos = get_player_pos(cur_player_name);
  const std::string color = get_player_color(cur_player_name);
  const Money money = get_player_money(cur_player_name);

  const GameSpace& space = *spaces[static_cast<std::size_t>(pos)];
  _canvas.set_fill(*_cur_stat_outline, _canvas.fill(*space.get_gui_element()));

  //: The current player: %1 the name, %2 the money, %3 the space the player
  //: stands on, %4 its rent and %5 its price, each with its dollar sign
  //: ("None$" for GO).
  _canvas.set_text(
      *_cur_stat_window,
      language::fill(language::translated("Stats",
                                          "%1: %2$\nLocation: %3\n-- Rent: "
                                          "%4 --\n-- Buy: %5 --"),
                     {cur_player_name, language::number(money), space_name(space),
                      money_text(space.get_rent()), money_text(space.get_purchase_amt())}));
  _canvas.set_fill(*_cur_player_color, color);
  set_all_stat();
}

std::string GuiStatWindow::get_player_color(const std::string& name) const {
  return get_cur_player_color(_canvas, _tollmark, name);
}

int GuiStatWindow::get_player_pos(const std::string& name) const {
  return _tollmark.get_player_current_position(name);
}

Money GuiStatWindow::get_player_money(const std::string& name) const {
  return _tollmark.get_player_account_balance(name);
}

}  // namespace tollmark
