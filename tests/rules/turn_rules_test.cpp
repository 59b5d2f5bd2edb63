// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingWindow.hpp"
#include "rules/Vaultacre.hpp"

namespace tollmark {
namespace {

// A game on the real board whose hooks reach a recorder, as they would reach the window.
class TurnRulesTest : public ::testing::Test {
 protected:
  // The initialiser passes `hooks` to the window, so `hooks` must stay declared before `game`:
  // members are built in declaration order and destroyed in reverse.
  TurnRulesTest() : game(std::make_unique<testing::RecordingWindow>(hooks)) {
    create_standard_spaces(game);
    game.start_gui();
  }

  Player& add(const std::string& name, Money money, int position = 0) {
    game.create_player(name, money);
    Player& player = game.get_player_object(name);
    player.set_position(position);
    return player;
  }

  // Makes the player the owner of a space without a lasting change to position or balance.
  // buy_space buys the space the player stands on, so the player is put there for the purchase and
  // then put back. The player must hold more than the price; otherwise the assertion leaves this
  // helper early, with the player still on that space, and the calling test runs on.
  void give(const std::string& name, int position) {
    Player& owner = game.get_player_object(name);
    const int old_position = owner.get_position();
    const Money old_balance = owner.get_balance();
    owner.set_position(position);
    ASSERT_TRUE(game.buy_space(name));
    owner.set_position(old_position);
    // set_balance adds its argument to the balance instead of replacing it, so the difference
    // passed here is a refund: after a purchase at 1000 from 100000 it adds 1000 to the remaining
    // 99000.
    owner.set_balance(old_balance - owner.get_balance());  // keep the test's balances simple
  }

  testing::RecordingHooks hooks;
  Tollmark game;
};

// Fields not set here keep MoveRecord's defaults, so comparing a whole record with this one also
// checks that no rent, creditor or bankruptcy was recorded.
MoveRecord plain_move(const std::string& mover, int die, int to, Money go_payout = 0) {
  MoveRecord move;
  move.mover = mover;
  move.die = die;
  move.to = to;
  move.go_payout = go_payout;
  return move;
}

struct MoveCase {
  const char* title;
  int from;
  Money balance;
  int die;
  int to;
  Money balance_after;
};

// The board has 25 spaces, so 22 plus 5 is 27 and ends on 2, with 200 paid for passing GO. Landing
// exactly on GO pays as well, while starting from GO pays nothing.
TEST_F(TurnRulesTest, MovesWrapAndPayGoBeforeAnythingElse) {
  const MoveCase cases[] = {
      {"plain move", 3, 1000, 4, 7, 1000},
      {"past GO pays first", 22, 1000, 5, 2, 1200},
      {"sum of 25 lands on GO", 20, 1000, 5, 0, 1200},
      {"24 is the last space before GO", 19, 1000, 5, 24, 1000},
      {"from 24 by one lands on GO", 24, 1000, 1, 0, 1200},
      {"from GO", 0, 1000, 6, 6, 1000},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.title);
    // The title serves as the player's name. All cases share one game, so titles must differ for
    // each case to act on its own player.
    const std::string name = c.title;
    add(name, c.balance, c.from);
    game.move_player(name, c.die);
    EXPECT_EQ(game.get_player_current_position(name), c.to);
    EXPECT_EQ(game.get_player_account_balance(name), c.balance_after);
    // Nothing is owned in this test, so no rent can hide in the balances and their difference is
    // exactly the GO payout: 200 or 0.
    EXPECT_EQ(game.get_last_move(), plain_move(name, c.die, c.to, c.balance_after - c.balance));
  }
}

struct BuyCase {
  const char* title;
  int position;
  Money balance;
  bool bought;
  Money balance_after;
};

// The balance must be strictly greater than the price, so a purchase cannot leave a player at 0,
// the balance that marks a bankrupt. At a price of 250, a balance of 250 is refused and 251 leaves
// 1.
TEST_F(TurnRulesTest, PurchaseNeedsAFreeSpaceAndMoreMoneyThanThePrice) {
  // The cases share one board, so each uses its own position; a space bought in one case would be
  // refused in a later one.
  const BuyCase cases[] = {
      {"exactly the price", 1, 250, false, 250},
      {"one above the price", 2, 251, true, 1},
      {"half the balance", 7, 1000, true, 500},
      {"GO is never for sale", 0, 100000, false, 100000},
      {"exactly 1000 on a 1000 space", 13, 1000, false, 1000},
      {"1001 on a 1000 space", 14, 1001, true, 1},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.title);
    const std::string name = c.title;
    add(name, c.balance, c.position);
    EXPECT_EQ(game.buy_space(name), c.bought);
    EXPECT_EQ(game.get_player_account_balance(name), c.balance_after);
    const OwnerRef owner = game.get_game_space_object(c.position).get_owner();
    EXPECT_EQ(owner.has_value(), c.bought);
  }
}

TEST_F(TurnRulesTest, AnOwnedSpaceCannotBeBoughtByAnyoneUntilReleased) {
  add("A", 1000, 7);
  add("B", 1000, 7);
  ASSERT_TRUE(game.buy_space("A"));
  EXPECT_FALSE(game.buy_space("A"));
  EXPECT_FALSE(game.buy_space("B"));
  EXPECT_EQ(game.get_player_account_balance("A"), 500);
  EXPECT_EQ(game.get_player_account_balance("B"), 1000);

  GameSpace& space = game.get_game_space_object(7);
  space.set_owner(std::nullopt);
  EXPECT_TRUE(game.buy_space("B"));
  // Compares addresses, not names: the space must refer to the Player held by the game, not to a
  // copy.
  EXPECT_EQ(&space.get_owner()->get(), &game.get_player_object("B"));
}

TEST_F(TurnRulesTest, GoCanNeverBeOwned) {
  Player& a = add("A", 1000);
  // Goes past buy_space on purpose, to show that the space itself ignores an owner when it is GO.
  game.get_game_space_object(0).set_owner(a);
  EXPECT_FALSE(game.get_game_space_object(0).get_owner().has_value());
}

struct RentCase {
  const char* title;
  int owned;  // B's space
  int from;
  int die;
  Money a_balance;
  Money a_after;
  Money b_gain;
};

// Rent equal to the whole balance already bankrupts, and the creditor gets no more than the debtor
// has: 120 against a larger rent yields 120. In the last case 23 plus 4 wraps to 2, and 40 + 200 -
// 50 leaves 190; charging the rent before the payout would have bankrupted A.
TEST_F(TurnRulesTest, RentIsPaidInFullOnlyFromMoreThanTheRent) {
  const RentCase cases[] = {
      {"rent paid", 13, 9, 4, 700, 500, 200},
      {"exactly the rent bankrupts", 13, 9, 4, 200, 0, 200},
      {"less than the rent bankrupts", 16, 12, 4, 120, 0, 120},
      {"GO payout comes before the rent", 2, 23, 4, 40, 190, 50},
  };
  for (const RentCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case needs its own game because the names A and B are used again and B's purchase would
    // stay on the board.
    Tollmark fresh;
    create_standard_spaces(fresh);
    fresh.create_player("B", 100000);
    // This reference is still used after A is created, so adding a player must not move the
    // existing ones in memory.
    Player& b = fresh.get_player_object("B");
    b.set_position(c.owned);
    ASSERT_TRUE(fresh.buy_space("B"));
    // Read after the purchase, so the later difference holds the rent alone and not the price.
    const Money b_before = b.get_balance();
    fresh.create_player("A", c.a_balance);
    fresh.get_player_object("A").set_position(c.from);
    fresh.move_player("A", c.die);
    EXPECT_EQ(fresh.get_player_account_balance("A"), c.a_after);
    EXPECT_EQ(b.get_balance() - b_before, c.b_gain);
    // The record names what was paid, not what the space asks.
    const MoveRecord& move = fresh.get_last_move();
    EXPECT_EQ(move.rent, c.b_gain);
    EXPECT_EQ(move.creditor, "B");
    EXPECT_EQ(move.bankrupt, c.a_after == 0);
  }
}

TEST_F(TurnRulesTest, OwnSpaceAndGoChargeNothing) {
  add("A", 1000, 5);
  game.get_player_object("A").set_position(7);
  ASSERT_TRUE(game.buy_space("A"));
  // Steps back so that a real move of 2 lands on the owned space. The 500 left after the purchase
  // must stay untouched.
  game.get_player_object("A").set_position(5);
  game.move_player("A", 2);
  EXPECT_EQ(game.get_player_account_balance("A"), 500);
}

TEST_F(TurnRulesTest, BankruptcyReportsTokenThenEachSpaceInBoardOrderThenTheEnd) {
  add("A", 100000);
  add("B", 100000);
  add("C", 100000);
  // The spaces are given out of board order, so the expected 3, 7, 13 shows that the release
  // follows the board and not the order of purchase.
  for (const int position : {13, 3, 7}) {
    give("A", position);
  }
  give("B", 20);
  // Brings A to exactly 300, the rent of space 20, which is enough to bankrupt.
  game.get_player_object("A").set_balance(300 - game.get_player_account_balance("A"));
  game.get_player_object("A").set_position(17);

  game.move_player("A", 3);  // lands on B's Zombie Inn, rent 300

  EXPECT_EQ(game.get_player_account_balance("A"), 0);
  // The whole list is compared, so an extra or repeated call fails just as a wrong order does.
  EXPECT_EQ(hooks.calls,
            (std::vector<std::string>{"player A", "space Elves Keep", "space Goblin Cave",
                                      "space Ogres Pit", "end test"}));
  for (const int position : {3, 7, 13}) {
    EXPECT_FALSE(game.get_game_space_object(position).get_owner().has_value());
  }
  EXPECT_EQ(game.check_game_over(), "");  // B and C still have money
}

TEST_F(TurnRulesTest, TheLastPlayerWithMoneyWins) {
  add("A", 200, 9);
  add("B", 100000, 13);
  ASSERT_TRUE(game.buy_space("B"));
  EXPECT_EQ(game.check_game_over(), "");
  // A goes from 9 to 13, where the rent of 200 takes everything A has and leaves B alone with
  // money.
  game.move_player("A", 4);
  EXPECT_EQ(game.check_game_over(), "B");
  EXPECT_EQ(game.get_active_players(), std::vector<std::string>{"B"});
}

TEST_F(TurnRulesTest, ABankruptPlayerNoLongerMoves) {
  add("A", 200, 9);
  add("B", 100000, 13);
  ASSERT_TRUE(game.buy_space("B"));
  game.move_player("A", 4);
  ASSERT_EQ(game.get_player_account_balance("A"), 0);
  game.move_player("A", 6);
  EXPECT_EQ(game.get_player_current_position("A"), 13);
  EXPECT_EQ(game.get_player_account_balance("A"), 0);
  // The refused move is still recorded, with the die as rolled and the unchanged position. No
  // second rent is recorded, although A still stands on B's space.
  EXPECT_EQ(game.get_last_move(), plain_move("A", 6, 13));
}

// The game is built without a window here, so releasing spaces and finding the winner must not
// depend on one.
TEST(HooksWithoutWindowTest, BankruptcyStillReleasesSpaces) {
  Tollmark game;
  create_standard_spaces(game);
  game.create_player("A", 1000);
  game.create_player("B", 1000);
  game.get_player_object("A").set_position(2);
  ASSERT_TRUE(game.buy_space("A"));
  game.get_player_object("B").set_position(3);
  ASSERT_TRUE(game.buy_space("B"));
  // Space 2 cost 250, so 750 is left and adding -749 makes it 1, too little for the rent on space
  // 3.
  game.get_player_object("A").set_balance(-749);  // A keeps 1
  game.get_player_object("A").set_position(1);
  game.move_player("A", 2);
  EXPECT_EQ(game.get_player_account_balance("A"), 0);
  EXPECT_FALSE(game.get_game_space_object(2).get_owner().has_value());
  EXPECT_EQ(game.check_game_over(), "B");
}

}  // namespace
}  // namespace tollmark
