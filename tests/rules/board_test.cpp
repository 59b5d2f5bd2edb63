// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include "RecordingWindow.hpp"
#include "rules/Vaultacre.hpp"

namespace tollmark {
namespace {

// Builds the standard board and checks it from two sides: GO alone at position 0, then the 24
// themed spaces against a table written out by hand. The table repeats names and rents instead of
// reading them from the rules, so a changed rent or a swapped pair of spaces shows up here. A last
// test starts the game on a recording window and looks at what reached it.
struct SpaceRow {
  int position;
  const char* name;
  Money rent;
};

// GoogleTest constructs the fixture anew for each test, so every one starts from a freshly built
// board with no owners.
class BoardTest : public ::testing::Test {
 protected:
  BoardTest() { create_standard_spaces(game); }
  Tollmark game;
};

TEST_F(BoardTest, GoComesFirstWithPayoutAndNoRentOrPrice) {
  ASSERT_EQ(game.get_all_spaces().size(), 25u);
  GameSpace& go = game.get_game_space_object(0);
  EXPECT_EQ(go.get_name(), "GO");
  EXPECT_EQ(go.get_rent(), std::nullopt);
  EXPECT_EQ(go.get_purchase_amt(), std::nullopt);
  EXPECT_EQ(game.get_go_space().get_payout(), 200);
}

TEST_F(BoardTest, ThemedSpacesCarryTheirNamesRentsAndPrices) {
  const SpaceRow rows[] = {
      {1, "Druids Camp", 50},          {2, "Dragons Lair", 50},      {3, "Elves Keep", 50},
      {4, "Fairy Meadow", 75},         {5, "Ghouls Gate", 75},       {6, "Gnomes Guild", 75},
      {7, "Goblin Cave", 100},         {8, "Giants Hill", 100},      {9, "Hydras Hideout", 100},
      {10, "Kobolds Stronghold", 150}, {11, "Lichs Domain", 150},    {12, "Mimics Mouth", 150},
      {13, "Ogres Pit", 200},          {14, "Skeletons Grave", 200}, {15, "Dwarves Mine", 200},
      {16, "Trolls Tower", 250},       {17, "Unicorn Falls", 250},   {18, "Vampires Crypt", 250},
      {19, "Wyvern Woods", 300},       {20, "Zombie Inn", 300},      {21, "Werewolf Ridge", 300},
      {22, "Mages Fire", 350},         {23, "Warlocks Cove", 350},   {24, "Halfling Holm", 350},
  };
  for (const SpaceRow& row : rows) {
    SCOPED_TRACE(row.name);
    const GameSpace& space = game.get_game_space_object(row.position);
    EXPECT_EQ(space.get_name(), row.name);
    EXPECT_EQ(space.get_rent(), row.rent);
    // The price is not in the table because it follows from the rent: space 1 costs 50 * 5 = 250,
    // space 24 costs 350 * 5 = 1750.
    EXPECT_EQ(space.get_purchase_amt(), row.rent * 5);
    EXPECT_FALSE(space.get_owner().has_value());
    EXPECT_FALSE(space.get_gui_element().has_value());
  }
}

TEST_F(BoardTest, RentsBeyondTheTwentyFourthAreNotUsed) {
  Tollmark other;
  std::vector<Money> rents = testing::rent_table();
  // Appended after the regular rents, where no position is left to take it: the board keeps 25
  // spaces and space 24 its rent of 350.
  rents.push_back(999);
  other.create_spaces(kGoPayout, rents);
  EXPECT_EQ(other.get_all_spaces().size(), 25u);
  EXPECT_EQ(other.get_game_space_object(24).get_rent(), 350);
}

TEST(GameWindowTest, StartGuiTitlesAndPaintsTheWindow) {
  testing::RecordingHooks hooks;
  auto window = std::make_unique<testing::RecordingWindow>(hooks);
  // Taken before the move, which leaves `window` null. The reference stays usable only as long as
  // the game keeps the window alive.
  testing::RecordingWindow& seen = *window;
  Tollmark game(std::move(window));
  create_standard_spaces(game);
  EXPECT_FALSE(game.gui_is_active());
  game.start_gui();
  EXPECT_EQ(seen.title, "Tollmark - Vaultacre");
  EXPECT_EQ(seen.background, "brown");
  EXPECT_TRUE(game.gui_is_active());
  EXPECT_THROW(game.quit_game(), testing::QuitCalled);
}

}  // namespace
}  // namespace tollmark
