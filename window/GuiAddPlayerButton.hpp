// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string>

#include "rules/Translatable.hpp"
#include "rules/Vaultacre.hpp"
#include "window/toolkit/Canvas.hpp"

namespace tollmark {

class GuiHub;

// The one way players join: name and colour entries, a type toggle, a shape
// toggle and the "add player" button; also the hint above the board.
class GuiAddPlayerButton {
 public:
  GuiAddPlayerButton(Canvas& canvas, Tollmark& tollmark, GuiHub& hub);

  void create_add_player_button();
  void create_labels();
  void create_player_entry();
  void create_ai_button();
  void create_icon_button();

  void add_player_button_press();
  // Drawn for an empty name entry, from the game's own list of names.
  std::string random_name();
  // Drawn from the eleven named colours, once the tenth player joins.
  std::string pick_some_color();
  void create_player(const std::string& name, const std::string& color = "red",
                     const std::string& shape_key = "d");
  // Moves a new token from the board's corner onto GO, at a drawn offset so
  // that tokens on GO do not hide one another.
  void move_player_to_go_space(ItemId token);
  // The type toggle: flips between "Human" and " AI ".
  void set_ai();
  // Makes `name` a computer player when the type toggle reads " AI ".
  void ai_player_check(const std::string& name);
  // The shape toggle: the next of Dragon, Mage, Unicorn, Knight.
  void icon_switch();
  // The shape key ("d", "m", "u" or "k") the shape toggle shows.
  std::string get_icon() const;
  // When `holder` has the keyboard, or was hidden with it and nothing has
  // taken it since, the keyboard moves to the name entry, where a new player
  // begins.
  void take_keyboard_from(PushButton& holder);

 private:
  Canvas& _canvas;
  GuiHub& _hub;
  Tollmark& _tollmark;
  Entry* _name_entry = nullptr;
  Entry* _color_entry = nullptr;
  // The colours in English, as the canvas knows them; a player may type them
  // in their own language too.
  static constexpr std::array<const char*, 11> _color_options = {
      TRANSLATABLE("Colour", "red"),    TRANSLATABLE("Colour", "blue"),
      TRANSLATABLE("Colour", "purple"), TRANSLATABLE("Colour", "green"),
      TRANSLATABLE("Colour", "yellow"), TRANSLATABLE("Colour", "pink"),
      TRANSLATABLE("Colour", "orange"), TRANSLATABLE("Colour", "black"),
      TRANSLATABLE("Colour", "white"),  TRANSLATABLE("Colour", "cyan"),
      TRANSLATABLE("Colour", "brown")};
  PushButton* _icon_button = nullptr;
  int _cur_icon = 0;
  // The labels of kTokenShapes, in its order.
  static constexpr std::array<const char*, 4> _icon_choices = {
      TRANSLATABLE("Shape", "Dragon"), TRANSLATABLE("Shape", "Mage"),
      TRANSLATABLE("Shape", "Unicorn"), TRANSLATABLE("Shape", "Knight")};
  // The typed colour as the canvas knows it, or "" when it is none of the options.
  static std::string option_colour(const std::string& typed);
  static std::string shape_label(int index);
  // A label in the column left of the fields and toggles.
  void create_label(double y, const std::string& text);
  PushButton* _ai_button = nullptr;
  bool _ai_bool = false;
  PushButton* _add_button = nullptr;
};

}  // namespace tollmark
