// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Whose turn comes next, and how computer turns bring a game that no human is
// playing any more to its end. The window plays the turns; these decide them.

#include <cstddef>
#include <optional>
#include <string>

namespace tollmark {

class Player;
class PlayerMap;

// ---- Whose turn ----

// A player takes turns while it has money. A balance of 0 is bankrupt for
// good, so a player skipped once is skipped for the rest of the game.
bool takes_turns(const Player& player);

// The turn-order index of the player after the one at `current` who takes
// turns, wrapping from the last player to the first; `current` itself when it
// is the only one. Absent when no one has money, which cannot follow a move:
// a rent that empties a player goes to someone who had money.
std::optional<std::size_t> next_turn(const PlayerMap& players, std::size_t current);

// A human player with money, if there is one. The one at `hint` is asked
// first: where a human was found before one usually still is, so a roster of
// thousands of computer players costs one look-up rather than a walk.
std::optional<std::size_t> find_human_with_money(const PlayerMap& players, std::size_t hint);

// Whether `name` is the next human to roll, none but computer players moving
// in between (a human without money never rolls again).
bool rolls_next_among_humans(const PlayerMap& players, const std::string& name);

// How many computer players move after `name` before a human does.
std::size_t computers_before_next_human(const PlayerMap& players, const std::string& name);

// Whether a human besides `mover` plays, `mover` counted as playing while
// they move, even into bankruptcy.
bool several_humans_play(const PlayerMap& players, const std::string& mover);

// ---- The computer turns' counter ----
//
// Each computer turn checks a counter before it rolls. While a human has money
// and no one has won, the counter stands still. Without humans it grows by one
// a turn; once the game is won, by two more. The turn that finds it at
// kAwardLap makes its player rich and cuts everyone else, which soon ends the
// game; the turn that takes it past its limit closes the program.

inline constexpr int kAwardLap = 20;
inline constexpr int kFirstLapMax = 20;
inline constexpr int kAllComputerLapMax = 100;

// Whether this turn's player receives the award, from the counter it found.
bool award_is_due(int victory_lap);

// The counter after one more computer turn.
int count_computer_turn(int victory_lap, bool humans_active, bool game_over);

// The limit after one more computer turn: raised for good to
// kAllComputerLapMax by the first turn that finds no human with money, so a
// game left to computer players has time to finish before the program closes.
int lap_max_after(int lap_max, bool humans_active);

// Whether the counter, once counted, has passed its limit: the program closes
// and this turn does not roll.
bool quit_is_due(int victory_lap, int lap_max);

}  // namespace tollmark
