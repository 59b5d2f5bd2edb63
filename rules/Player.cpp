// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "rules/Player.hpp"

#include <cassert>
#include <utility>

#include "rules/GameSpace.hpp"

namespace tollmark {

// Holds a player's state and asserts that positions lie on the board, 0 to 24; NDEBUG removes the
// check, so callers must wrap past GO themselves.
Player::Player(std::string name, Money money, int position)
    : _name(std::move(name)), _money(money), _pos(position) {
  assert(position >= 0 && position < kBoardSize);
}

void Player::set_position(int new_position) {
  assert(new_position >= 0 && new_position < kBoardSize);
  _pos = new_position;
}

}  // namespace tollmark
