// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.hpp"

namespace tollmark {
namespace {

// Checks the panel through the canvas items it leaves behind. Texts are found by the exact point
// they are centred on, the box and strip by their ids relative to one of those texts, and the
// tests compare wording and fills after players join, buy or go bankrupt.
class StatPanelTest : public GameFixture {
 protected:
  // The panel's text items, found by where they are centred.
  ItemId text_at(double x, double y) {
    // An item with four coordinates, such as an oval, can never equal a pair, so shapes are passed
    // over.
    for (const ItemId id : canvas().items()) {
      if (canvas().coords(id) == std::vector<double>{x, y}) {
        return id;
      }
    }
    // Ends the test as failed, so no caller goes on with an id that belongs to something else.
    throw std::logic_error("no text there");
  }
  // Relies on box, strip and this text being created one after another: if the text is 12, the
  // strip is 11 and the box 10.
  ItemId box() { return text_at(1160, 300) - 2; }
  ItemId strip() { return text_at(1160, 300) - 1; }
  std::string current_text() { return canvas().text(text_at(1160, 370)); }
  std::string all_text() { return canvas().text(text_at(1160, 675)); }

  std::vector<std::string> key_fills() {
    std::vector<std::string> fills;
    for (const ItemId id : key_ovals()) {
      fills.push_back(canvas().fill(id));
    }
    return fills;
  }
};

TEST_F(StatPanelTest, StartsEmpty) {
  EXPECT_EQ(canvas().coords(box()), (std::vector<double>{1030, 320, 1310, 420}));
  EXPECT_EQ(canvas().fill(box()), "");
  EXPECT_EQ(canvas().coords(strip()), (std::vector<double>{1030, 320, 1310, 347}));
  EXPECT_EQ(canvas().fill(strip()), "");
  EXPECT_EQ(current_text(), "");
  EXPECT_EQ(all_text(), "");
  EXPECT_TRUE(key_ovals().empty());
}

TEST_F(StatPanelTest, FirstPlayerOnGoReadsNone) {
  add_player("Bonk", "cyan");
  // The box has the colour of the space, the strip that of the player.
  EXPECT_EQ(canvas().fill(box()), "orange");
  EXPECT_EQ(canvas().fill(strip()), "cyan");
  EXPECT_EQ(current_text(), "Bonk: 1000$\nLocation: GO\n-- Rent: None$ --\n-- Buy: None$ --");
  EXPECT_EQ(all_text(), "Bonk: 1000$\n");
  ASSERT_EQ(key_ovals().size(), 1u) << "beside its line (SeeingTest)";
}

TEST_F(StatPanelTest, ABoughtSpaceShowsInBoxAndMoney) {
  add_player("Bonk", "cyan");
  game().get_player_object("Bonk").set_position(7);
  logic().set_cur_player("Bonk");
  click("Buy Property");
  // Now the owner's colour, as the space is Bonk's; the price of 500 has come off the opening
  // 1000.
  EXPECT_EQ(canvas().fill(box()), "cyan");
  EXPECT_EQ(current_text(), "Bonk: 500$\nLocation: Goblin Cave\n-- Rent: 100$ --\n-- Buy: 500$ --");
  EXPECT_EQ(all_text(), "Bonk: 500$\n");
}

TEST_F(StatPanelTest, KeyShowsEachTokenColourAndAHollowedTokenFromTheNextAddition) {
  add_player("A", "cyan");
  add_player("B", "blue");
  add_player("C", "red");
  EXPECT_EQ(key_fills(), (std::vector<std::string>{"cyan", "blue", "red"}));

  hub().player_bankrupt("B");
  // Makes sure the token itself is hollow, so that the unchanged key below can only mean a key not
  // yet rebuilt.
  ASSERT_EQ(fill(token("B")), "");
  EXPECT_EQ(key_fills(), (std::vector<std::string>{"cyan", "blue", "red"}))
      << "the key is rebuilt only when a player joins";
  add_player("D", "green");
  EXPECT_EQ(key_fills(), (std::vector<std::string>{"cyan", "", "red", "green"}));
  add_player("E", "brown");
  EXPECT_EQ(key_fills(), (std::vector<std::string>{"cyan", "", "red", "green", "brown"}));
}

}  // namespace
}  // namespace tollmark
