// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>

#include "RecordingWindow.hpp"
#include "rules/Vaultacre.hpp"

namespace tollmark {
namespace {

// Plays seeded random games through the rules alone and checks, after every
// operation, what must hold between any two calls into the game.
class RandomGame {
 public:
  // Every choice of the walk is drawn from this one engine, so a seed named in a failure replays
  // the same choices with the same standard library.
  explicit RandomGame(unsigned seed) : _random(seed) { create_standard_spaces(_game); }

  void play(int operations) {
    for (int step = 0; step < operations; ++step) {
      // Of the ten values, 0 adds a player, 1 and 2 try to buy, and 3 to 9 move. An empty roster
      // forces an addition, since the other two need a player to pick.
      const int choice = draw(0, 9);
      if (choice == 0 || _game.get_all_players().empty()) {
        add_player();
      } else if (choice <= 2) {
        buy(random_player());
      } else {
        move(random_player(), draw(1, 6));
      }
      check_invariants();
      // Stops at the first broken rule, before later steps bury it under failures that merely
      // follow from it.
      if (HasFailure()) {
        return;
      }
    }
  }

 private:
  static bool HasFailure() { return ::testing::Test::HasFailure(); }

  int draw(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_random); }

  // The roster must not be empty: the upper bound would be -1, below the lower one, which the
  // distribution does not allow.
  std::string random_player() {
    const auto& players = _game.get_all_players();
    return players.at_index(static_cast<std::size_t>(draw(0, static_cast<int>(players.size()) - 1)))
        .get_name();
  }

  // With only four names, repeats come quickly, and "Finn (1)" may be typed before a second "Finn"
  // would be given that number.
  void add_player() {
    static const char* const kNames[] = {"Bonk", "Finn", "Finn (1)", "Jake"};
    const std::string name = _game.repeated_name_check(kNames[draw(0, 3)]);
    _game.create_player(name, kStartingMoney);
    _money_in_game += kStartingMoney;
  }

  void buy(const std::string& name) {
    Player& player = _game.get_player_object(name);
    GameSpace& space = _game.get_game_space_object(player.get_position());
    const bool was_owned = space.get_owner().has_value();
    const Money before = player.get_balance();
    if (_game.buy_space(name)) {
      EXPECT_FALSE(was_owned);
      // Compares addresses, not names: the space must refer to the roster's own player, not to a
      // copy.
      EXPECT_EQ(&space.get_owner()->get(), &player);
      // Counts what was really paid. A refused purchase leaves the expected sum alone, so one that
      // still charged the player fails the money check.
      _money_in_game -= before - player.get_balance();
    }
  }

  void move(const std::string& name, int die) {
    const Money before = _game.get_player_account_balance(name);
    const int from = _game.get_player_current_position(name);
    std::map<int, const Player*> owners_before = owners();
    // Both forecasts must be asked for before the move, while the game still stands as the move
    // will find it.
    const MoveRecord foreseen = _game.foresee_move(name, die);
    const bool offered = _game.is_offered_after(foreseen);
    _game.move_player(name, die);
    EXPECT_EQ(_game.get_last_move(), foreseen) << "the move went otherwise than foreseen";
    const Player& mover = _game.get_player_object(name);
    EXPECT_EQ(offered, _game.get_game_space_object(mover.get_position()).is_for_sale_to(mover) &&
                           mover.get_balance() > 0)
        << "the offer after the move was foreseen wrongly";
    // A player without money stays put. Returning here also keeps the payout below from being
    // counted for a move that never happened.
    if (before == 0) {
      EXPECT_EQ(_game.get_player_current_position(name), from);
      return;
    }
    // Position 24 is the last, so 20 + 5 passes GO and 24 + 1 lands on it, both bringing in the
    // payout, while 19 + 5 stops just short.
    if (from + die > 24) {
      _money_in_game += kGoPayout;
    }
    // A move may only release the mover's spaces, and only when it went bankrupt.
    const std::map<int, const Player*> owners_after = owners();
    for (const auto& [position, owner] : owners_before) {
      if (owners_after.count(position) == 0) {
        EXPECT_EQ(owner->get_name(), name);
        EXPECT_EQ(_game.get_player_account_balance(name), 0);
      }
    }
    EXPECT_LE(owners_after.size(), owners_before.size());
  }

  // Unowned positions are left out of the map, so a missing key means that nobody owns the space.
  std::map<int, const Player*> owners() const {
    std::map<int, const Player*> result;
    const SpaceList& spaces = _game.get_all_spaces();
    for (int position = 0; position < kBoardSize; ++position) {
      if (const OwnerRef owner = spaces[static_cast<std::size_t>(position)]->get_owner()) {
        result[position] = &owner->get();
      }
    }
    return result;
  }

  void check_invariants() {
    Money total = 0;
    for (const Player& player : _game.get_all_players()) {
      EXPECT_GE(player.get_balance(), 0) << player.get_name();
      EXPECT_GE(player.get_position(), 0);
      EXPECT_LT(player.get_position(), kBoardSize);
      // Names are unique in the roster, so a name is enough to recognise a player once seen at 0,
      // who must then stay at 0 for the rest of the game.
      if (_bankrupt.count(player.get_name()) != 0) {
        EXPECT_EQ(player.get_balance(), 0) << player.get_name() << " came back";
      }
      if (player.get_balance() == 0) {
        _bankrupt.insert(player.get_name());
      }
      total += player.get_balance();
    }
    EXPECT_EQ(total, _money_in_game) << "money appeared or vanished";
    EXPECT_FALSE(_game.get_game_space_object(0).get_owner().has_value());
    for (const auto& [position, owner] : owners()) {
      EXPECT_GT(owner->get_balance(), 0) << "owner of " << position << " has no money";
    }
  }

  std::mt19937 _random;
  Tollmark _game;
  // What all balances should add up to: starting money and GO payouts raise it, purchases lower
  // it. Rent only passes between players and does not change it.
  Money _money_in_game = 0;
  std::set<std::string> _bankrupt;
};

TEST(RandomGamesTest, InvariantsHoldAfterEveryOperation) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomGame(seed).play(400);
    if (::testing::Test::HasFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace tollmark
