// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "rules/ComputerPlayer.hpp"

#include "rules/PlayerMap.hpp"

namespace tollmark {

// Decides when a computer player buys, and hands out the closing award. GO and unpriced spaces
// return before any draw; otherwise saving is tested first, then a two-in-ten impulse buy, then
// the prime test, so a decision draws one or two numbers.
bool should_ai_buy_space(Money bal, int pos, std::optional<Money> price, RandomSource& random) {
  if (pos == 0 || !price) {
    return false;
  }
  if (ai_should_keep_saving(bal, *price, random)) {
    return false;
  }
  if (random.uniform(1, 10) > 8) {
    return true;
  }
  return is_space_prime_real_estate(bal, *price);
}

bool ai_should_keep_saving(Money bal, Money price, RandomSource& random) {
  // price * 1.4 <= bal, in whole numbers so that no rounding decides it.
  if (price * 14 <= bal * 10 && bal > 500 && bal < 1500) {
    return random.uniform(1, 10) <= 9;
  }
  return false;
}

bool is_space_prime_real_estate(Money bal, Money price) {
  // A price above the balance can still pass: 1750 with 1500 in hand meets the last test.
  return bal >= 2600 || (bal >= price + 100 && price >= 750) ||
         (price >= 1000 && bal > 1000 && bal < 1500) || (price >= 1500 && bal >= 1500);
}

std::vector<std::string> pick_arbitrary_winner(PlayerMap& players, Player& winner) {
  winner.set_balance(kAward);
  std::vector<std::string> left;
  for (Player& player : players) {
    const Money balance = player.get_balance();
    if (&player != &winner && balance > 0) {
      // set_balance adds, so 300 takes -275 and 10 takes +15, both ending at 25.
      player.set_balance(-(balance - kCutTo));
      left.push_back(player.get_name());
    }
  }
  return left;
}

}  // namespace tollmark
