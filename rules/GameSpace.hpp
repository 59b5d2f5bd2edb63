// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "rules/Board.hpp"
#include "rules/CanvasItemId.hpp"
#include "rules/Money.hpp"

namespace tollmark {

class Player;

using OwnerRef = std::optional<std::reference_wrapper<Player>>;

// An ordinary space: bought once by one player, charges its rent to everyone else.
class GameSpace {
 public:
  GameSpace(std::string name, std::optional<Money> rent_amt);
  virtual ~GameSpace() = default;
  GameSpace(const GameSpace&) = delete;
  GameSpace& operator=(const GameSpace&) = delete;

  // A space with a price and no owner is for sale to a player whose balance
  // is strictly above the price, so that a buyer always keeps at least 1.
  bool is_for_sale_to(const Player& player) const;
  bool is_for_sale_with(Money balance) const;
  // True when `player` has just bought the space.
  virtual bool try_to_buy(Player& player);

  const std::string& get_name() const { return _name; }
  std::optional<Money> get_rent() const { return _rent; }
  virtual std::optional<Money> get_purchase_amt() const;
  OwnerRef get_owner() const { return _owner; }
  virtual void set_owner(OwnerRef new_owner) { _owner = new_owner; }

  void set_gui_element(CanvasItemId element) { _gui_element = element; }
  std::optional<CanvasItemId> get_gui_element() const { return _gui_element; }

 private:
  std::string _name;
  std::optional<Money> _rent;
  OwnerRef _owner;
  std::optional<CanvasItemId> _gui_element;
};

// The start space: pays out on every pass and can never be owned.
class GoSpace : public GameSpace {
 public:
  GoSpace(Money payout, std::string name);

  Money get_payout() const { return _payout; }
  bool try_to_buy(Player& player) override;
  void set_owner(OwnerRef new_owner) override;
  std::optional<Money> get_purchase_amt() const override { return std::nullopt; }

 private:
  Money _payout;
};

}  // namespace tollmark
