// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The computer player's fixed rules: when to buy, and the award that brings a
// game left to computer players to an end.

#include <optional>
#include <string>
#include <vector>

#include "rules/Money.hpp"
#include "rules/RandomSource.hpp"

namespace tollmark {

class Player;
class PlayerMap;

// The award, which ends a game left to computer players quickly; when it falls
// due is decided with the turn sequence (TurnSequence.hpp).
inline constexpr Money kAward = 100000;
inline constexpr Money kCutTo = 25;

// Whether a computer player with `bal` standing on `pos` decides to buy it.
// `price` is the space's price (absent for GO, where nothing is drawn). The
// decision ignores the owner and what the player can afford: the purchase
// itself refuses what the rules forbid.
bool should_ai_buy_space(Money bal, int pos, std::optional<Money> price, RandomSource& random);
// True, nine times in ten, when a mid-sized balance could afford a cheap
// space well: the player keeps its money for something better.
bool ai_should_keep_saving(Money bal, Money price, RandomSource& random);
bool is_space_prime_real_estate(Money bal, Money price);

// The award: `winner` gains kAward, and every other player with money is left
// with exactly kCutTo, whether that lowers or raises their balance. Gives
// those players' names, in turn order.
std::vector<std::string> pick_arbitrary_winner(PlayerMap& players, Player& winner);

}  // namespace tollmark
