// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "GameFixture.hpp"

namespace tollmark {
namespace {

using AddPlayerTest = GameFixture;

// The first name comes from the table and both offsets from the scripted numbers. Three numbers
// are pushed and none may remain, so adding this player must draw exactly the name and the two
// offsets, with no draw for the colour. The 78 coordinates are 39 x, y pairs, and the first pair
// alone shows where the shape was moved: 138.5, 158.5.
TEST_F(AddPlayerTest, UntouchedPanelAddsARedHumanDragonWithATableName) {
  random().push({10, -15, 20});  // "Bonk", then the largest GO offset
  click("add player");
  ASSERT_EQ(game().get_all_players().size(), 1u);
  const Player& bonk = game().get_player_object("Bonk");
  EXPECT_EQ(bonk.get_balance(), 1000);
  EXPECT_FALSE(bonk.get_ai());
  EXPECT_EQ(logic().get_cur_player_name(), "Bonk");
  const std::vector<double> coords = canvas().coords(token("Bonk"));
  ASSERT_EQ(coords.size(), 78u);
  EXPECT_EQ(coords[0], 5 + 133.5);  // dx = 148.5 - 15
  EXPECT_EQ(coords[1], 5 + 153.5);  // dy = dx + 20
  EXPECT_EQ(canvas().fill(token("Bonk")), "red");
  EXPECT_TRUE(has_button("Mage"));
  EXPECT_EQ(random().remaining(), 0u);
}

// A drawn name goes through the same check for duplicates as a typed one. The loop makes "Bonk",
// "Bonk (1)" and "Bonk (2)"; the empty entry then draws 10 and gets "Bonk (3)".
TEST_F(AddPlayerTest, TakenNamesGetSuffixesTypedOrDrawn) {
  for (int i = 0; i < 3; ++i) {
    add_player("Bonk");
  }
  random().push(10);  // the table's "Bonk" again
  add_player("");
  EXPECT_EQ(get_players_as_list(game()),
            (std::vector<std::string>{"Bonk", "Bonk (1)", "Bonk (2)", "Bonk (3)"}));
}

TEST_F(AddPlayerTest, AnyTextIsANameAsTyped) {
  const std::string long_name(10000, 'x');
  for (const std::string& name : {std::string("  "), std::string("Дракон 🐉"), long_name}) {
    EXPECT_EQ(add_player(name), name);
  }
  EXPECT_TRUE(game().get_all_players().contains("  "));
}

struct ColourCase {
  const char* typed;
  const char* expected;
};

TEST_F(AddPlayerTest, OnlyAnExactOptionIsTaken) {
  // The automatic colour of the n-th player is the n-th option.
  const ColourCase cases[] = {
      {"Red", "red"},   {"red ", "blue"},   {"brown", "brown"},
      {"", "green"},    {"cyan", "cyan"},   {"#ff0000", "pink"},
      {"blue", "blue"}, {"BLACK", "black"}, {"white", "white"},
  };
  // The row order is part of the test, because a text that matches no option falls back on the
  // player's number: "red " is second and gets blue, "#ff0000" is sixth and gets pink. Moving a
  // row changes what it must expect.
  for (const ColourCase& c : cases) {
    SCOPED_TRACE(c.typed);
    // Each player is typed as "P", so the token has to be looked up by the name that add_player
    // returns.
    const std::string name = add_player("P", c.typed);
    EXPECT_EQ(canvas().fill(token(name)), c.expected);
  }
}

TEST_F(AddPlayerTest, FromTheTenthPlayerTheColourIsDrawn) {
  for (int i = 0; i < 9; ++i) {
    add_player("P");
  }
  random().push(9);  // "cyan", drawn before the GO offset
  const std::string tenth = add_player("P");
  EXPECT_EQ(canvas().fill(token(tenth)), "cyan");
  // The last three requests are the colour and then the two offsets, so the colour's range of 0 to
  // 9 is third from the end.
  EXPECT_EQ(random().requests().at(random().requests().size() - 3), std::make_pair(0, 9));
}

TEST_F(AddPlayerTest, TogglesCycleAndTheTypeSticks) {
  EXPECT_TRUE(has_button("Human"));
  click("Human");
  EXPECT_TRUE(has_button(" AI "));
  name_entry().setText("Bot");
  // One pair of offsets for each of the two adds.
  random().push({-20, 16, -20, 16});
  click("add player");
  click("add player");
  for (const Player& player : game().get_all_players()) {
    EXPECT_TRUE(player.get_ai());
  }
  click(" AI ");
  EXPECT_TRUE(has_button("Human"));

  // Two adds moved the shape on twice; four presses come back round.
  const std::vector<std::string> cycle = {"Unicorn", "Knight", "Dragon", "Mage", "Unicorn"};
  for (std::size_t i = 0; i + 1 < cycle.size(); ++i) {
    click(cycle[i]);
    EXPECT_TRUE(has_button(cycle[i + 1]));
  }
}

}  // namespace
}  // namespace tollmark
