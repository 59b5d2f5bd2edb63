// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QTimer>

#include "GameFixture.hpp"

namespace tollmark {
namespace {

class TurnsTest : public GameFixture {
 protected:
  // Gives `name` the space at `position` as a purchase would, leaving its money as it was.
  void give(const std::string& name, int position) {
    Player& player = game().get_player_object(name);
    const int at = player.get_position();
    const Money money = player.get_balance();
    player.set_position(position);
    player.set_balance(100000);
    logic().set_cur_player(name);
    click("Buy Property");
    player.set_position(at);
    player.set_balance(money - player.get_balance());
  }
  void set_money(const std::string& name, Money money) {
    Player& player = game().get_player_object(name);
    player.set_balance(money - player.get_balance());
  }
};

TEST_F(TurnsTest, TheLastPlayerAddedMovesFirstThenTheTurnWraps) {
  for (const char* name : {"A", "B", "C"}) {
    add_player(name);
  }
  const std::vector<std::pair<const char*, int>> moves = {{"C", 2}, {"A", 3}, {"B", 4}, {"C", 1}};
  for (const auto& [mover, die] : moves) {
    SCOPED_TRACE(mover);
    EXPECT_EQ(logic().get_cur_player_name(), mover);
    const int before = game().get_player_current_position(mover);
    roll(die);
    EXPECT_EQ(game().get_player_current_position(mover), before + die);
  }
}

TEST_F(TurnsTest, PlayersWithoutMoneyAreSkipped) {
  for (const char* name : {"A", "B", "C", "D"}) {
    add_player(name);
  }
  logic().set_cur_player("A");
  set_money("B", 0);
  set_money("C", 0);
  roll(1);
  EXPECT_EQ(logic().get_cur_player_name(), "D");
  roll(1);
  EXPECT_EQ(logic().get_cur_player_name(), "A");
}

TEST_F(TurnsTest, ALandingIsOfferedAtTheStartOfTheNextTurn) {
  add_player("A", "cyan");
  add_player("B", "yellow");
  roll(2);  // B to Dragons Lair; A's turn begins on GO
  EXPECT_EQ(logic().get_cur_player_name(), "A");
  EXPECT_FALSE(button_reachable("Buy Property"));
  roll(1);  // A to Druids Camp; B's turn begins on its unowned landing
  EXPECT_TRUE(button_reachable("Buy Property"));
  click("Buy Property");
  EXPECT_EQ(canvas().fill(tile(2)), "yellow");
  EXPECT_EQ(game().get_player_account_balance("B"), 750);
}

TEST_F(TurnsTest, RentBankruptcyHollowsTokenAndTilesThenFloodsTheBoard) {
  add_player("A", "cyan");
  add_player("B", "yellow");
  give("A", 13);
  give("B", 3);
  give("B", 7);
  game().get_player_object("B").set_position(9);
  set_money("B", 200);  // exactly Ogres Pit's rent
  logic().set_cur_player("B");
  roll(4);

  EXPECT_EQ(game().get_player_account_balance("B"), 0);
  EXPECT_EQ(canvas().fill(token("B")), "");
  EXPECT_EQ(canvas().outline(token("B")), "yellow");
  EXPECT_TRUE(logic().is_game_over());
  for (int position = 0; position < kBoardSize; ++position) {
    SCOPED_TRACE(position);
    EXPECT_EQ(canvas().fill(tile(position)), "cyan");
    const bool was_b_s = position == 3 || position == 7;
    EXPECT_EQ(canvas().outline(tile(position)), was_b_s ? "yellow" : "black");
  }
  // The winner plays on alone and can still buy.
  EXPECT_EQ(logic().get_cur_player_name(), "A");
  EXPECT_TRUE(button_reachable("roll dice"));
  roll(3);
  EXPECT_EQ(logic().get_cur_player_name(), "A");
  EXPECT_TRUE(button_reachable("Buy Property"));  // Elves Keep is free again
  click("Buy Property");
  EXPECT_EQ(game().get_player_account_balance("A"), 1200 - 250);
}

TEST_F(TurnsTest, ABuyClickedDuringTheFadeBuysTheSpaceBeingLeft) {
  add_player("A", "cyan");
  game().get_player_object("A").set_position(7);
  logic().set_cur_player("A");
  QTimer::singleShot(0, [this] { click("Buy Property"); });
  roll(2);
  EXPECT_EQ(canvas().fill(tile(7)), "cyan");
  EXPECT_EQ(game().get_player_current_position("A"), 9);
  EXPECT_EQ(game().get_player_account_balance("A"), 500);
}

TEST_F(TurnsTest, APlayerAddedDuringTheFadeTakesTheTurnAndTheMoverStillMoves) {
  add_player("A", "cyan");
  add_player("B", "yellow");
  const std::vector<double> b_on_go = canvas().coords(token("B"));
  QTimer::singleShot(0, [this] { add_player("C", "green"); });
  roll(5);  // B walks; C joins while B's trail fades
  EXPECT_EQ(game().get_player_current_position("B"), 5);
  EXPECT_EQ(logic().get_cur_player_name(), "C");
  EXPECT_TRUE(button_reachable("roll dice"));
  // B's token stands on space 5: five cells right, 2.25 further per cell.
  const std::vector<double> b_now = canvas().coords(token("B"));
  EXPECT_EQ(b_now[0] - b_on_go[0], 5 * 101.25);
  EXPECT_EQ(b_now[1], b_on_go[1]);
  roll(1);  // C moves, then the turn wraps to A
  EXPECT_EQ(game().get_player_current_position("C"), 1);
  EXPECT_EQ(logic().get_cur_player_name(), "A");
}

TEST_F(TurnsTest, ClosingTheWindowDuringAFadeEndsTheMoveAtOnce) {
  add_player("A", "cyan");
  QTimer::singleShot(0, [this] { top_level().widget().close(); });
  roll(4);
  EXPECT_TRUE(top_level().is_closed());
  EXPECT_TRUE(pause().requests().empty());
  EXPECT_EQ(game().get_player_current_position("A"), 0);  // the rules move never ran
}

}  // namespace
}  // namespace tollmark
