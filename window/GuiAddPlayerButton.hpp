#pragma once

#include <array>
#include <string>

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
  std::string random_name();
  std::string pick_some_color();
  void create_player(const std::string& name, const std::string& color = "red",
                     const std::string& shape_key = "d");
  void move_player_to_go_space(ItemId token);
  void set_ai();
  void ai_player_check(const std::string& name);
  void icon_switch();
  std::string get_icon() const;

 private:
  Canvas& _canvas;
  GuiHub& _hub;
  Tollmark& _tollmark;
  Entry* _name_entry = nullptr;
  Entry* _color_entry = nullptr;
  static constexpr std::array<const char*, 11> _color_options = {
      "red",    "blue",  "purple", "green", "yellow", "pink",
      "orange", "black", "white",  "cyan",  "brown"};
  PushButton* _icon_button = nullptr;
  int _cur_icon = 0;
  static constexpr std::array<const char*, 4> _icon_choices = {"Dragon", "Mage", "Unicorn",
                                                               "Knight"};
  PushButton* _ai_button = nullptr;
  bool _ai_bool = false;
  PushButton* _add_button = nullptr;
};

}  // namespace tollmark
