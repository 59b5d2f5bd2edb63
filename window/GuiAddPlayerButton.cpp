// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiAddPlayerButton.hpp"
#include "window/TextRoom.hpp"

#include <algorithm>

#include "rules/Translatable.hpp"
#include "window/GuiGameLogic.hpp"
#include "window/GuiHub.hpp"
#include "window/GuiLookups.hpp"
#include "window/GuiPlayer.hpp"
#include "window/Narration.hpp"
#include "window/Phrases.hpp"
#include "window/ReadingPlaces.hpp"
#include "window/TokenOutlines.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

using language::translated;

namespace {
constexpr double kLabelPoints = 10;
// The column of labels, centred left of the fields and toggles, and the room
// a translation has: its labels stop short of the fields, its headings and
// controls of the panel's edges.
constexpr double kLabelX = 1090;
constexpr double kFieldX = 1150;
constexpr double kGap = 4;
constexpr double kLabelRoom = 2 * (kFieldX - kLabelX - kGap);
constexpr double kPanelInnerLeft = 1002;
constexpr double kPanelInnerRight = 1338;
constexpr double kControlRoom = kPanelInnerRight - kFieldX - kGap;
constexpr double kHeadingX = 1150;
constexpr double kHeadingRoom = 2 * (kHeadingX - kPanelInnerLeft - kGap);
// Above the board, which starts below it, across the canvas.
constexpr double kHintX = 500;
constexpr double kHintRoom = 2 * kHintX - 2 * kGap;

/* TRANSLATOR Names

The names a player gets who types none, drawn at random. A name stays a
name; where one holds a word of English ("gnome", "the", "Agent", "Uncle"),
give it in the language's own words, or a name of the same kind that reads
as a name in the language. Keep each short, and every one different.
*/
constexpr std::array<const char*, 25> kDefaultNames = {
    TRANSLATABLE("Names", "Forgle gnome"), TRANSLATABLE("Names", "Drax vampire"),
    TRANSLATABLE("Names", "Spoon goblin"), TRANSLATABLE("Names", "Vroll the gnoll"),
    TRANSLATABLE("Names", "Quillon"),      TRANSLATABLE("Names", "Varnoth lich"),
    TRANSLATABLE("Names", "Lenore"),       TRANSLATABLE("Names", "D.M.onster"),
    TRANSLATABLE("Names", "Agent Ethel"),  TRANSLATABLE("Names", "P.I. Mildred"),
    TRANSLATABLE("Names", "Bonk"),         TRANSLATABLE("Names", "Grunx"),
    TRANSLATABLE("Names", "bard Brhudvi"), TRANSLATABLE("Names", "Grunkle"),
    TRANSLATABLE("Names", "Finn"),         TRANSLATABLE("Names", "Jake"),
    TRANSLATABLE("Names", "Dax"),          TRANSLATABLE("Names", "Kellanved"),
    TRANSLATABLE("Names", "Beans"),        TRANSLATABLE("Names", "Roo"),
    TRANSLATABLE("Names", "Alton"),        TRANSLATABLE("Names", "Rue"),
    TRANSLATABLE("Names", "Fenna"),        TRANSLATABLE("Names", "Uncle Bob"),
    TRANSLATABLE("Names", "Frank Dopple")};

// Automatic colours come in order for the first nine players, then at random
// from the first ten options; the last option is only ever typed.
constexpr int kOrderedColours = 9;
constexpr int kDrawnColours = 10;
}  // namespace

GuiAddPlayerButton::GuiAddPlayerButton(Canvas& canvas, Tollmark& tollmark, GuiHub& hub)
    : _canvas(canvas), _hub(hub), _tollmark(tollmark) {
  create_add_player_button();
}

void GuiAddPlayerButton::create_add_player_button() {
  _hub.reader().name_reading_place(reading::add_player, phrases::new_player());
  create_labels();
  create_player_entry();
  create_ai_button();
  create_icon_button();
  // Last, so that Tab comes to it after the fields it takes its player from.
  _add_button = &_canvas.create_button(translated("Controls", "add player"), kLabelPoints,
                                       [this] { add_player_button_press(); });
  _add_button->set_room(text_room(kControlRoom));
  _add_button->place(kFieldX, 900);
  _hub.reader().add_readable(*_add_button, reading::add_player);
}

void GuiAddPlayerButton::create_labels() {
  const ItemId heading =
      _canvas.create_text(kHeadingX, 770, translated("Controls", "ADD PLAYER:"), 20);
  _canvas.set_room(heading, text_room(kHeadingRoom));
  _hub.reader().add_readable(heading, reading::add_player);
  //: The hint above the board before anyone plays.
  const ItemId hint = _canvas.create_text(
      kHintX, 100, translated("Controls", "(Add player's at the bottom right to begin.)"));
  _canvas.set_room(hint, text_room(kHintRoom));
  _hub.reader().add_readable(hint, reading::hint);
  //: The label left of the name field; the fields' labels share a narrow column.
  create_label(800, translated("Controls", "new player name:"));
  create_label(820, translated("Controls", "new player color:"));
  //: The label of the shape toggle (Dragon, Mage, Unicorn, Knight).
  create_label(880, translated("Controls", "new player icon:"));
}

void GuiAddPlayerButton::create_label(double y, const std::string& text) {
  _canvas.set_room(_canvas.create_text(kLabelX, y, text, kLabelPoints), text_room(kLabelRoom));
}

void GuiAddPlayerButton::create_player_entry() {
  _name_entry = &_canvas.create_entry();
  _name_entry->place(kFieldX, 790);
  _color_entry = &_canvas.create_entry();
  _color_entry->place(kFieldX, 810);
  _hub.reader().add_readable(*_name_entry, reading::add_player, phrases::new_player_name());
  _hub.reader().add_readable(*_color_entry, reading::add_player, phrases::new_player_colour());
}

void GuiAddPlayerButton::create_ai_button() {
  //: The label of the toggle between a human and a computer player.
  create_label(850, translated("Controls", "new player type:"));
  //: The type toggle, for a player at the keyboard.
  _ai_button =
      &_canvas.create_button(translated("Controls", "Human"), kLabelPoints, [this] { set_ai(); });
  _ai_button->set_room(text_room(kControlRoom));
  _ai_button->place(kFieldX, 835);
  _hub.reader().add_readable(*_ai_button, reading::add_player, phrases::new_player_type());
}

void GuiAddPlayerButton::create_icon_button() {
  _icon_button = &_canvas.create_button(shape_label(0), kLabelPoints, [this] { icon_switch(); });
  _icon_button->set_room(text_room(kControlRoom));
  _icon_button->place(kFieldX, 867);
  _hub.reader().add_readable(*_icon_button, reading::add_player, phrases::new_player_shape());
}

void GuiAddPlayerButton::add_player_button_press() {
  std::string name = _name_entry->text();
  if (name.empty()) {
    name = random_name();
  }
  name = _tollmark.repeated_name_check(name);
  _tollmark.create_player(name, kStartingMoney);

  std::string color = option_colour(_color_entry->text());
  if (color.empty()) {
    color = pick_some_color();
  }
  create_player(name, color, get_icon());
  _hub.update_stats();
  _hub.get_logic().set_cur_player(name);
  ai_player_check(name);
  _hub.get_narration().player_joined(name);
  icon_switch();
}

std::string GuiAddPlayerButton::random_name() {
  const int last = static_cast<int>(kDefaultNames.size()) - 1;
  return language::translated(
      "Names", kDefaultNames[static_cast<std::size_t>(_hub.random().uniform(0, last))]);
}

std::string GuiAddPlayerButton::pick_some_color() {
  const std::size_t count = get_players(_tollmark).size();
  if (count <= static_cast<std::size_t>(kOrderedColours)) {
    return _color_options[count - 1];
  }
  return _color_options[static_cast<std::size_t>(_hub.random().uniform(0, kDrawnColours - 1))];
}

void GuiAddPlayerButton::create_player(const std::string& name, const std::string& color,
                                       const std::string& shape_key) {
  const ItemId token = GuiPlayer(_canvas, color, shape_key).create_player();
  _tollmark.get_player_object(name).set_gui_element(token);
  const auto shape = std::find_if(kTokenShapes.begin(), kTokenShapes.end(),
                                  [&](const TokenShape& s) { return s.key == shape_key; });
  const std::string icon = shape == kTokenShapes.end()
                               ? shape_key
                               : shape_label(static_cast<int>(shape - kTokenShapes.begin()));
  _hub.reader().add_readable(token, reading::board);
  _hub.get_narration().add_token(name, icon);
  move_player_to_go_space(token);
}

void GuiAddPlayerButton::move_player_to_go_space(ItemId token) {
  const ItemId go_tile = *get_spaces(_tollmark)[0]->get_gui_element();
  const double go_top = _canvas.coords(go_tile)[1];
  // A small random shift, so several tokens on GO stay distinguishable.
  const double dx = go_top + _hub.random().uniform(-20, -15);
  const double dy = dx + _hub.random().uniform(16, 20);
  _canvas.move(token, dx, dy);
}

void GuiAddPlayerButton::set_ai() {
  if (_ai_bool) {
    _ai_button->set_label(translated("Controls", "Human"));
  } else {
    //: The type toggle, for a computer player; the spaces keep the short word
    //: clear of the button's edges.
    _ai_button->set_label(translated("Controls", " AI "));
  }
  _ai_bool = !_ai_bool;
}

void GuiAddPlayerButton::ai_player_check(const std::string& name) {
  if (_ai_bool) {
    _tollmark.get_player_object(name).enable_ai();
  }
}

void GuiAddPlayerButton::icon_switch() {
  _cur_icon = (_cur_icon + 1) % static_cast<int>(_icon_choices.size());
  _icon_button->set_label(shape_label(_cur_icon));
}

std::string GuiAddPlayerButton::get_icon() const {
  return std::string(kTokenShapes[static_cast<std::size_t>(_cur_icon)].key);
}

std::string GuiAddPlayerButton::option_colour(const std::string& typed) {
  for (const char* colour : _color_options) {
    if (typed == colour || typed == translated("Colour", colour)) {
      return colour;
    }
  }
  return "";
}

std::string GuiAddPlayerButton::shape_label(int index) {
  return translated("Shape", _icon_choices[static_cast<std::size_t>(index)]);
}

void GuiAddPlayerButton::take_keyboard_from(PushButton& holder) {
  holder.pass_keyboard_to(*_name_entry);
}

}  // namespace tollmark
