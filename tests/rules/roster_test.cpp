// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"

namespace tollmark {
namespace {

// Checks how the roster names, starts and stores its players, mostly without any board being
// created. Names go through repeated_name_check before create_player, and this helper reads them
// back in roster order, so a case compares order as well as spelling.
std::vector<std::string> names_of(const Tollmark& game) {
  std::vector<std::string> names;
  for (const Player& player : game.get_all_players()) {
    names.push_back(player.get_name());
  }
  return names;
}

struct NamingCase {
  const char* title;
  std::vector<std::string> typed;     // names added in this order
  std::vector<std::string> expected;  // the roster afterwards
};

TEST(RosterTest, TakenNamesGetTheFirstFreeNumber) {
  const NamingCase cases[] = {
      {"a free name is kept", {"Bonk"}, {"Bonk"}},
      {"repeats count up", {"Bonk", "Bonk", "Bonk"}, {"Bonk", "Bonk (1)", "Bonk (2)"}},
      {"a typed number is skipped",
       {"Finn", "Finn (2)", "Finn", "Finn"},
       {"Finn", "Finn (2)", "Finn (1)", "Finn (3)"}},
      {"a suffixed name is suffixed again as typed",
       {"Finn", "Finn", "Finn (1)"},
       {"Finn", "Finn (1)", "Finn (1) (1)"}},
      {"case and blanks are significant",
       {"Bonk", "bonk", "Bonk ", " Bonk"},
       {"Bonk", "bonk", "Bonk ", " Bonk"}},
  };
  for (const NamingCase& test_case : cases) {
    SCOPED_TRACE(test_case.title);
    Tollmark game;
    for (const std::string& name : test_case.typed) {
      // Each name is checked against the roster as it stands, so the order of typing matters.
      // After "Finn", "Finn (2)" and "Finn", a fourth "Finn" finds 1 and 2 taken and gets 3. A
      // typed "Finn (1)" that is taken counts as a whole name and becomes "Finn (1) (1)".
      game.create_player(game.repeated_name_check(name), kStartingMoney);
    }
    EXPECT_EQ(names_of(game), test_case.expected);
  }
}

TEST(RosterTest, NewPlayerStartsOnGoAsAHumanWithoutAToken) {
  Tollmark game;
  game.create_player("Bonk", 1000);
  const Player& bonk = game.get_player_object("Bonk");
  EXPECT_EQ(bonk.get_balance(), 1000);
  EXPECT_EQ(bonk.get_position(), 0);
  EXPECT_FALSE(bonk.get_ai());
  EXPECT_FALSE(bonk.get_gui_element().has_value());
  EXPECT_EQ(game.get_player_current_position("Bonk"), 0);
  EXPECT_EQ(game.get_player_account_balance("Bonk"), 1000);
}

// Callers must pass the difference, not the balance they want: 700 and 200 give 900, and -300 then
// gives 600.
TEST(RosterTest, SetBalanceAddsItsArgument) {
  Player player("A", 700, 0);
  player.set_balance(200);
  EXPECT_EQ(player.get_balance(), 900);
  player.set_balance(-300);
  EXPECT_EQ(player.get_balance(), 600);
}

TEST(RosterTest, ComputerFlagOnlyEverTurnsOn) {
  Player player("A", 1000, 0);
  player.enable_ai();
  // The second call shows that this is not a toggle.
  player.enable_ai();
  EXPECT_TRUE(player.get_ai());
}

// Other code holds on to players by reference, as a space does with its owner, so storage that
// moved its elements while growing would leave those references dangling.
TEST(RosterTest, PlayersKeepTheirAddressesAsTheRosterGrows) {
  Tollmark game;
  game.create_player("first", 1000);
  const Player* first = &game.get_player_object("first");
  for (int i = 0; i < 1000; ++i) {
    game.create_player("p" + std::to_string(i), 1000);
  }
  EXPECT_EQ(first, &game.get_player_object("first"));
  // "first" has index 0 and "p0" index 1, which puts "p999" at 1000.
  EXPECT_EQ(game.get_all_players().index_of("p999"), 1000u);
}

}  // namespace
}  // namespace tollmark
