// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "rules/GameSpace.hpp"

#include <utility>

#include "rules/Player.hpp"

namespace tollmark {

// Prices a space at five times its rent and sells it, while unowned, to a player with more than
// that. GO passes on no rent, so it has no price, and its overrides keep it ownerless.
GameSpace::GameSpace(std::string name, std::optional<Money> rent_amt)
    : _name(std::move(name)), _rent(rent_amt) {}

std::optional<Money> GameSpace::get_purchase_amt() const {
  if (!_rent) {
    return std::nullopt;
  }
  return *_rent * 5;
}

bool GameSpace::is_for_sale_to(const Player& player) const {
  return is_for_sale_with(player.get_balance());
}

bool GameSpace::is_for_sale_with(Money balance) const {
  const std::optional<Money> price = get_purchase_amt();
  // Rent 50 makes the price 250: a balance of 250 is refused, 251 leaves 1.
  return price && !_owner && balance > *price;
}

bool GameSpace::try_to_buy(Player& player) {
  if (!is_for_sale_to(player)) {
    return false;
  }
  // Stores a reference, not a copy, so the player must stay at the same address while owning the
  // space.
  _owner = player;
  player.set_balance(-*get_purchase_amt());  // the price leaves the game
  return true;
}

GoSpace::GoSpace(Money payout, std::string name)
    : GameSpace(std::move(name), std::nullopt), _payout(payout) {}

bool GoSpace::try_to_buy(Player& /*player*/) {
  return false;
}

void GoSpace::set_owner(OwnerRef /*new_owner*/) {}

}  // namespace tollmark
