// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The window side's one way into the game's roster, board and player colours.

#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"

namespace tollmark {

class Canvas;

// The game's own player map: live, players added later show up in it.
PlayerMap& get_players(Tollmark& tollmark);
// The game's own space list: 25 spaces, GO first.
const SpaceList& get_spaces(Tollmark& tollmark);
// A snapshot of the names in turn order.
std::vector<std::string> get_players_as_list(Tollmark& tollmark);
// A player's colour is held nowhere but in the fill of its token.
std::string get_cur_player_color(const Canvas& canvas, Tollmark& tollmark,
                                 const std::string& cur_player);
// A space's name as the player reads it, in the player's language.
std::string space_name(const GameSpace& space);
// The name as a tile shows it: in English its first seven letters; in a
// translation the forms its translator gave, for the tile to show the
// longest that fits.
std::string tile_name(const GameSpace& space);

}  // namespace tollmark
