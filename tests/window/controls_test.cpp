// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QGraphicsProxyWidget>
#include <QTest>

#include "GameFixture.hpp"

namespace tollmark {
namespace {

// Drives the die and the buy offer through the window and reads the result back from the canvas:
// text, fill, outline and whether a button can be reached. The buy frame and the die face are
// found by their exact coordinates, so moving either in the layout makes its finder throw and the
// test fail. Most tests add a player, stand it on a space with a chosen balance, then click or
// check the offer.
class ControlsTest : public GameFixture {
 protected:
  ItemId frame() {
    for (const ItemId id : canvas().items()) {
      if (canvas().coords(id) == std::vector<double>{1040, 460, 1240, 545}) {
        return id;
      }
    }
    throw std::logic_error("no buy frame");
  }
  ItemId die_face() {
    for (const ItemId id : canvas().items()) {
      if (canvas().coords(id) == std::vector<double>{1224, 202}) {
        return id;
      }
    }
    throw std::logic_error("no die face");
  }
};

TEST_F(ControlsTest, AtStartTheDieShowsZeroAndBothButtonsShow) {
  EXPECT_EQ(canvas().text(die_face()), "0");
  EXPECT_EQ(canvas().font_size(die_face()), 40);
  EXPECT_TRUE(button_reachable("roll dice"));
  EXPECT_TRUE(button_reachable("Buy Property"));
  EXPECT_EQ(canvas().fill(frame()), "red");
  EXPECT_EQ(canvas().outline(frame()), "black");
  click("Buy Property");  // nobody to buy for: nothing happens
  EXPECT_TRUE(game().get_all_players().empty());
}

TEST_F(ControlsTest, FirstRollWithNobodyAddsAPlayerAndShowsTheDie) {
  name_entry().setText("Bonk");
  // Draws are used in order: the die takes the 4 and adding the player takes the rest. Bonk still
  // stands on 0 afterwards, so this roll does not move the newcomer.
  random().push({4, -20, 16});
  click("roll dice");
  EXPECT_EQ(canvas().text(die_face()), "4");
  EXPECT_EQ(logic().get_cur_player_name(), "Bonk");
  EXPECT_EQ(game().get_player_current_position("Bonk"), 0);
  EXPECT_FALSE(button_reachable("Buy Property"));
  EXPECT_EQ(canvas().fill(frame()), "");
  EXPECT_EQ(canvas().outline(frame()), "");
}

struct OfferCase {
  const char* title;
  int position;
  Money balance;
  bool owned_by_other;
  bool offered;
};

TEST_F(ControlsTest, TheOfferIsMadeExactlyWhenAPurchaseWouldSucceed) {
  add_player("Owner", "green");
  // The balance must exceed the price, not just meet it: 1000 on a 1000 space gets no offer, 1001
  // does.
  const OfferCase cases[] = {
      {"GO, however rich", 0, 100000, false, false},
      {"1000 on a 1000 space", 13, 1000, false, false},
      {"1001 on a 1000 space", 14, 1001, false, true},
      {"owned by another", 15, 100000, true, false},
  };
  for (const OfferCase& c : cases) {
    SCOPED_TRACE(c.title);
    // Owner has to buy the space before the case's player arrives. With 100000 in hand, that
    // player can be refused only because the space is taken.
    if (c.owned_by_other) {
      stand_to_move("Owner", c.position, 100000);
      click("Buy Property");
    }
    const std::string name = add_player(c.title, "cyan");
    stand_to_move(name, c.position, c.balance);
    EXPECT_EQ(button_reachable("Buy Property"), c.offered);
    EXPECT_EQ(canvas().fill(frame()), c.offered ? "cyan" : "");
    EXPECT_EQ(canvas().outline(frame()), c.offered ? "black" : "");
  }
}

TEST_F(ControlsTest, BuyingColoursTheTileAndWithdrawsTheOffer) {
  add_player("A", "cyan");
  stand_to_move("A", 7, 1000);
  click("Buy Property");
  EXPECT_EQ(canvas().fill(tile(7)), "cyan");
  EXPECT_EQ(canvas().outline(tile(7)), "black");
  EXPECT_FALSE(button_reachable("Buy Property"));
  // 1000 less the 500 that space 7 costs.
  EXPECT_EQ(game().get_player_account_balance("A"), 500);
  stand_to_move("A", 7, 500);
  EXPECT_FALSE(button_reachable("Buy Property"));  // its own space is not offered
}

TEST_F(ControlsTest, AReboughtHollowTileKeepsItsOldBorder) {
  add_player("A", "cyan");
  stand_to_move("A", 7, 1000);
  click("Buy Property");
  // Emptying the space leaves the tile hollow with A's cyan as its outline. The owner is cleared
  // separately, so that B can buy; the purchase then changes the fill alone.
  logic().empty_bankrupt_space(game().get_game_space_object(7));
  game().get_game_space_object(7).set_owner(std::nullopt);
  add_player("B", "yellow");
  stand_to_move("B", 7, 1000);
  click("Buy Property");
  EXPECT_EQ(canvas().fill(tile(7)), "yellow");
  EXPECT_EQ(canvas().outline(tile(7)), "cyan");
}

TEST_F(ControlsTest, AHiddenRollButtonTakesNoKeyPress) {
  add_player("A", "cyan");
  hub().get_dice_button().hide_dice();
  QAbstractButton& roll_button = button("roll dice");
  roll_button.setFocus();
  // The key goes straight to the focused widget, so being out of the pointer's reach is not
  // enough: the die must stay at 0.
  QTest::keyClick(&roll_button, Qt::Key_Space);
  EXPECT_EQ(canvas().text(die_face()), "0");
  EXPECT_FALSE(button_reachable("roll dice"));
  // Hiding parks the button far off to the right, at x 100000.
  EXPECT_EQ(button("roll dice").graphicsProxyWidget()->pos(), QPointF(100000, 173));
}

}  // namespace
}  // namespace tollmark
