// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <memory>
#include <string>
#include <vector>

#include "InstantPause.hpp"
#include "ScriptedRandom.hpp"
#include "rules/Vaultacre.hpp"
#include "tools/OffscreenGame.hpp"
#include "window/GUI_Hub.hpp"

namespace tollmark {

// The whole game in a real window on the offscreen platform, with scripted
// draws and instant pauses, driven through its real widgets.
class GameFixture : public ::testing::Test {
 protected:
  GameFixture();
  ~GameFixture() override;

  Tollmark& game() { return _offscreen->game(); }
  GuiHub& hub() { return _offscreen->hub(); }
  Canvas& canvas() { return hub().canvas(); }
  GuiGameLogic& logic() { return hub().get_logic(); }
  TopLevel& top_level() { return _offscreen->window().top_level(); }
  ScriptedRandom& random() { return *_random; }
  InstantPause& pause() { return _pause; }

  // The real button now showing `label`, a control's English label as the
  // chosen language shows it.
  QAbstractButton& button(const std::string& label);
  bool has_button(const std::string& label);
  bool button_reachable(const std::string& label);
  QLineEdit& name_entry();
  QLineEdit& colour_entry();
  // A left click where the button shows in the view, as a person would click.
  void click(const std::string& label);

  // Adds a player through the panel: types the name and colour (replacing
  // what the entries held), sets the type toggle, queues the two draws of the
  // GO offset (a = -20, b = 16 unless given) and clicks "add player".
  std::string add_player(const std::string& name, const std::string& colour = "",
                         bool computer = false, int offset_a = -20, int offset_b = 16);
  // Queues the die value and clicks "roll dice".
  void roll(int die);
  // `name` buys the space at `position`, as at the start of a turn there.
  void buy(const std::string& name, int position);
  // `name` loses everything, as to a rent, and the game goes on from there.
  void go_bankrupt(const std::string& name);
  // Puts `name` on the space at `position` with `balance`, as play might have
  // left them; stand_to_move makes it their turn too.
  void stand(const std::string& name, int position, Money balance);
  void stand_to_move(const std::string& name, int position, Money balance);
  // The money list's key: its ovals, in the order of the roster.
  std::vector<ItemId> key_ovals();

  // The colours a player may type, in the add-player panel's order.
  static inline const std::vector<std::string> kColourOptions = {
      "red",    "blue",  "purple", "green", "yellow", "pink",
      "orange", "black", "white",  "cyan",  "brown"};

  std::string fill(std::optional<ItemId> id) { return canvas().fill(*id); }
  std::string outline(std::optional<ItemId> id) { return canvas().outline(*id); }
  ItemId tile(int position) { return *game().get_game_space_object(position).get_gui_element(); }
  ItemId token(const std::string& name) {
    return *game().get_player_object(name).get_gui_element();
  }

 private:
  ScriptedRandom* _random = nullptr;
  InstantPause _pause;
  std::unique_ptr<OffscreenGame> _offscreen;
};

}  // namespace tollmark
