// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "rules/TurnSequence.hpp"

#include "rules/PlayerMap.hpp"

namespace tollmark {

// Decides turn order from the players' balances, and works out the counter and limit that end a
// game left to computers. takes_turns is the shared test of whether a player is still in, and the
// roster searches build on it. Nothing here changes a player or keeps state, so the caller must
// carry the counter and limit from turn to turn.
bool takes_turns(const Player& player) {
  return player.get_balance() > 0;
}

std::optional<std::size_t> next_turn(const PlayerMap& players, std::size_t current) {
  std::size_t index = current;
  // One pass per player, so the last index tried is `current` itself: with 3 players and `current`
  // at 1, the order is 2, 0, 1. An empty roster gives no turn.
  for (std::size_t visited = 0; visited < players.size(); ++visited) {
    index = index + 1 < players.size() ? index + 1 : 0;
    if (takes_turns(players.at_index(index))) {
      return index;
    }
  }
  return std::nullopt;
}

std::optional<std::size_t> find_human_with_money(const PlayerMap& players, std::size_t hint) {
  const auto is_human_with_money = [&players](std::size_t index) {
    const Player& player = players.at_index(index);
    return !player.get_ai() && takes_turns(player);
  };
  // The bounds check must come first, since at_index asserts on a stale hint.
  if (hint < players.size() && is_human_with_money(hint)) {
    return hint;
  }
  for (std::size_t index = 0; index < players.size(); ++index) {
    if (is_human_with_money(index)) {
      return index;
    }
  }
  return std::nullopt;
}

bool rolls_next_among_humans(const PlayerMap& players, const std::string& name) {
  const std::size_t count = players.size();
  const std::size_t from = players.index_of(name);
  // The last step comes back to `name`, so a sole human with money gets true.
  for (std::size_t step = 1; step <= count; ++step) {
    const Player& player = players.at_index((from + step) % count);
    if (takes_turns(player) && !player.get_ai()) {
      return player.get_name() == name;
    }
  }
  return false;
}

// The cap ends the count at the roster's size when only computers have money, where next_turn
// would circle forever.
std::size_t computers_before_next_human(const PlayerMap& players, const std::string& name) {
  std::size_t computers = 0;
  for (std::optional<std::size_t> next = next_turn(players, players.index_of(name));
       next && players.at_index(*next).get_ai() && computers < players.size();
       next = next_turn(players, *next)) {
    ++computers;
  }
  return computers;
}

bool several_humans_play(const PlayerMap& players, const std::string& mover) {
  int humans = 0;
  for (const Player& player : players) {
    const bool playing = takes_turns(player) || player.get_name() == mover;
    if (playing && !player.get_ai() && ++humans > 1) {
      return true;
    }
  }
  return false;
}

bool award_is_due(int victory_lap) {
  return victory_lap == kAwardLap;
}

// With no human active and the game won, 5 becomes 8; with a human active, 7.
int count_computer_turn(int victory_lap, bool humans_active, bool game_over) {
  return victory_lap + (humans_active ? 0 : 1) + (game_over ? 2 : 0);
}

int lap_max_after(int lap_max, bool humans_active) {
  return humans_active ? lap_max : kAllComputerLapMax;
}

bool quit_is_due(int victory_lap, int lap_max) {
  return victory_lap > lap_max;
}

}  // namespace tollmark
