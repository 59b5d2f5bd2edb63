// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptedRandom.hpp"
#include "rules/Vaultacre.hpp"

namespace tollmark {
namespace {

// Checks the computer player's buying decision with scripted draws, and the rule that ends a game
// by enriching one player. Each decision case lists the exact draws it should use up, so both the
// answer and the number of draws are fixed. Prices come from the rent table, which has no entry
// for GO and is therefore read one place lower: position 10 reads entry 9, and 150 * 5 = 750.
Money price_of(int position) {
  return position == 0 ? 0 : kRentTable[static_cast<std::size_t>(position - 1)] * 5;
}

struct DecisionCase {
  int position;
  Money balance;
  // Used in the order listed. On space 1 with 1000, a first draw of 9 means saving and ends the
  // decision, while 10 leads to a second draw, where 9 buys and 8 does not.
  std::vector<int> draws;
  bool buys;
};

TEST(ComputerPlayerRules, BuyDecisionsFollowSavingThenChanceThenPrimeRules) {
  const DecisionCase cases[] = {
      {0, 100000, {}, false},                             // GO: nothing drawn
      {1, 2600, {1}, true},                               // rich buys anything
      {1, 1000, {9}, false},                              // saving for better
      {1, 1000, {10, 9}, true},                           // not saving, lucky draw
      {1, 1000, {10, 8}, false},                          // not saving, unlucky
      {1, 500, {8}, false},                               // 500 is not above 500: no saving draw
      {1, 500, {9}, true},       {1, 1500, {1}, false},   // 1500 is not below 1500
      {10, 849, {1}, false},                              // price + 100 not reached
      {10, 850, {1}, true},      {10, 1050, {9}, false},  // 1.4 x 750 reached: saving
      {10, 1050, {10, 1}, true}, {13, 1000, {1}, false}, {13, 1001, {1}, true},
      {13, 1400, {9}, false},    {13, 1500, {1}, true},  {16, 1000, {1}, false},
      {16, 1001, {1}, true},  // decides, though the rules will refuse
      {22, 1001, {1}, true},     {22, 1000, {9}, true},
  };
  for (const DecisionCase& c : cases) {
    SCOPED_TRACE("space " + std::to_string(c.position) + " with " + std::to_string(c.balance));
    ScriptedRandom random;
    for (const int draw : c.draws) {
      random.push(draw);
    }
    // GO is passed as having no price at all, which is different from a price of 0.
    const std::optional<Money> price =
        c.position == 0 ? std::nullopt : std::optional<Money>(price_of(c.position));
    EXPECT_EQ(should_ai_buy_space(c.balance, c.position, price, random), c.buys);
    // A leftover draw means the decision ended earlier than the case says, even if its answer was
    // right.
    EXPECT_EQ(random.remaining(), 0u);
  }
}

TEST(ComputerPlayerRules, PickingAWinnerCutsEveryoneElseTo25) {
  PlayerMap players;
  for (const char* name : {"Rich", "One", "Thousand", "Broke", "Human"}) {
    players.append(Player(name, 1000, 0));
  }
  // set_balance adds to the balance, so from 1000 this leaves 1, and the -1000 below leaves
  // exactly 0.
  players.at("One").set_balance(-999);
  players.at("Broke").set_balance(-1000);
  pick_arbitrary_winner(players, players.at("Rich"));
  // The winner's 1000 grows by 100000.
  EXPECT_EQ(players.at("Rich").get_balance(), 101000);
  for (const char* name : {"One", "Thousand", "Human"}) {
    // The others end at 25 wherever they began: One is raised from 1, Thousand is lowered from
    // 1000. Only a balance of 0 stays as it was.
    EXPECT_EQ(players.at(name).get_balance(), 25) << name;
  }
  EXPECT_EQ(players.at("Broke").get_balance(), 0);
}

}  // namespace
}  // namespace tollmark
