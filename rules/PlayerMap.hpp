// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cassert>
#include <cstddef>
#include <deque>
#include <string>
#include <unordered_map>

#include "rules/Player.hpp"

namespace tollmark {

// The roster: players by name, kept in the order they joined (which is the
// turn order). Look-ups by name and by turn index are constant time, so a
// large roster costs nothing extra per move. Entries are only ever appended.
class PlayerMap {
 public:
  using iterator = std::deque<Player>::iterator;
  using const_iterator = std::deque<Player>::const_iterator;

  Player& append(Player player) {
    assert(!contains(player.get_name()));
    _index.emplace(player.get_name(), _players.size());
    return _players.emplace_back(std::move(player));
  }

  bool contains(const std::string& name) const { return _index.count(name) != 0; }

  std::size_t index_of(const std::string& name) const {
    const auto found = _index.find(name);
    assert(found != _index.end() && "not a player of this game");
    return found->second;
  }

  Player& at(const std::string& name) { return _players[index_of(name)]; }
  const Player& at(const std::string& name) const { return _players[index_of(name)]; }

  Player& at_index(std::size_t index) {
    assert(index < _players.size());
    return _players[index];
  }
  const Player& at_index(std::size_t index) const {
    assert(index < _players.size());
    return _players[index];
  }

  std::size_t size() const { return _players.size(); }
  bool empty() const { return _players.empty(); }

  iterator begin() { return _players.begin(); }
  iterator end() { return _players.end(); }
  const_iterator begin() const { return _players.begin(); }
  const_iterator end() const { return _players.end(); }

 private:
  std::deque<Player> _players;  // a deque keeps every Player at a fixed address
  std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace tollmark
