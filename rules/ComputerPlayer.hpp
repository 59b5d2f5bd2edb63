#pragma once

// The computer player's fixed rules: when to buy, and how a game left to
// computer players is brought to an end.

#include <optional>

#include "rules/Money.hpp"
#include "rules/RandomSource.hpp"

namespace tollmark {

class Player;
class PlayerMap;

// A game without humans with money counts its computer turns. The turn that
// finds the count at kAwardLap makes its player rich and cuts everyone else
// with money to kCutTo, which ends such a game quickly; once the count passes
// its limit the program closes.
inline constexpr int kAwardLap = 20;
inline constexpr Money kAward = 100000;
inline constexpr Money kCutTo = 25;
inline constexpr int kFirstLapMax = 20;
inline constexpr int kAllComputerLapMax = 100;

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
// with exactly kCutTo, whether that lowers or raises their balance.
void pick_arbitrary_winner(PlayerMap& players, Player& winner);

// The counter after one more computer turn: one more while no human has
// money, two more again once the game is over.
int count_computer_turn(int victory_lap, bool humans_active, bool game_over);

}  // namespace tollmark
