// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiLookups.hpp"

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

// Gives the window components short ways to the game's players and spaces, and to the colours and
// names they show. The player map is handed out by non-const reference, so a change made through
// it is made to the game's own players.
PlayerMap& get_players(Tollmark& tollmark) {
  return tollmark.get_all_players();
}

const SpaceList& get_spaces(Tollmark& tollmark) {
  return tollmark.get_all_spaces();
}

std::vector<std::string> get_players_as_list(Tollmark& tollmark) {
  // Holds copies of the names, in the map's order.
  std::vector<std::string> names;
  names.reserve(get_players(tollmark).size());
  for (const Player& player : get_players(tollmark)) {
    names.push_back(player.get_name());
  }
  return names;
}

std::string get_cur_player_color(const Canvas& canvas, Tollmark& tollmark,
                                 const std::string& cur_player) {
  const std::optional<ItemId> token = tollmark.get_player_object(cur_player).get_gui_element();
  // A player without a token yields an empty string, which as a fill leaves the shape unfilled.
  return token ? canvas.fill(*token) : std::string();
}

std::string space_name(const GameSpace& space) {
  // The rules name it in English, which is also its key in the catalogue.
  return language::translated("Space", space.get_name().c_str());
}

std::string tile_name(const GameSpace& space) {
  constexpr std::size_t kEnglishTileLetters = 7;
  // Only English names are cut here, to 7 characters; other languages get the catalogue's variants
  // uncut.
  if (language::is_english()) {
    return language::first_characters(space.get_name(), kEnglishTileLetters);
  }
  return language::translated_variants("Space", space.get_name().c_str());
}

}  // namespace tollmark
