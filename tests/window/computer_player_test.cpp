// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <random>

#include "GameFixture.hpp"
#include "Invariants.hpp"

namespace tollmark {
namespace {

class ComputerPlayerTest : public GameFixture {
 protected:
  // Answers every draw nobody scripted from a seeded generator, and notes
  // the counter each time a die is rolled.
  void play_freely(unsigned seed) {
    auto generator = std::make_shared<std::mt19937>(seed);
    random().set_fallback([this, generator](int low, int high) {
      if (low == 1 && high == 6) {
        const std::string& name = logic().get_cur_player_name();
        const PlayerMap& players = game().get_all_players();
        rolls.push_back({name, logic().get_victory_lap(), logic().is_game_over(),
                         players.at(name).get_balance(),
                         players.contains("H") ? players.at("H").get_balance() : 0});
      }
      return std::uniform_int_distribution<int>(low, high)(*generator);
    });
  }
  struct Roll {
    std::string player;
    int lap;
    bool game_over;
    Money balance;
    Money human_balance;  // of the player named H, when there is one
  };
  std::vector<Roll> rolls;
};

TEST_F(ComputerPlayerTest, AnAddedComputerPlayerWaitsForARoll) {
  add_player("H", "cyan");
  add_player("AI", "green", true);
  EXPECT_EQ(logic().get_cur_player_name(), "AI");
  EXPECT_TRUE(button_reachable("roll dice"));
  roll(3);  // moved like a human: no buy decision, no counter
  EXPECT_EQ(game().get_player_current_position("AI"), 3);
  EXPECT_EQ(logic().get_cur_player_name(), "H");
  EXPECT_EQ(logic().get_victory_lap(), 0);
}

TEST_F(ComputerPlayerTest, AChainEndsAtTheNextHumanWithMoney) {
  add_player("A1", "red", true);
  add_player("A2", "blue", true);
  add_player("H", "green");
  pause().clear();
  // H rolls 1; A1 and A2 each stand on GO (no buy draw) and roll 2 and 3.
  random().push({1, 2, 3});
  click("roll dice");
  EXPECT_EQ(game().get_player_current_position("H"), 1);
  EXPECT_EQ(game().get_player_current_position("A1"), 2);
  EXPECT_EQ(game().get_player_current_position("A2"), 3);
  EXPECT_EQ(logic().get_cur_player_name(), "H");
  EXPECT_EQ(logic().get_victory_lap(), 0);
  EXPECT_EQ(logic().get_lap_max(), 20);
  EXPECT_TRUE(button_reachable("roll dice"));
  // The fades of three moves (1 + 2 + 3 markers), then the two turns' pauses last.
  EXPECT_EQ(pause().requests().size(), 8u);
}

TEST_F(ComputerPlayerTest, AllComputerGamePlaysToTheEndAndQuits) {
  for (const char* name : {"A", "B", "C"}) {
    add_player(name, "", true);
  }
  play_freely(7);
  click("roll dice");
  EXPECT_TRUE(top_level().is_closed());
  EXPECT_EQ(logic().get_lap_max(), 100);
  EXPECT_GE(logic().get_victory_lap(), 101);
  EXPECT_LE(logic().get_victory_lap(), 103);

  ASSERT_GE(rolls.size(), 22u);
  EXPECT_EQ(rolls[0].player, "C");  // the press moves the last player added
  EXPECT_EQ(rolls[0].lap, 0);
  for (int turn = 1; turn <= 20; ++turn) {
    EXPECT_EQ(rolls[static_cast<std::size_t>(turn)].lap, turn);
  }
  // The 21st computer turn found the counter at 20: its player got the award.
  EXPECT_GT(game().get_player_account_balance(rolls[21].player), 25);
  bool over = false;
  for (std::size_t i = 22; i < rolls.size(); ++i) {
    const int step = rolls[i].lap - rolls[i - 1].lap;
    EXPECT_EQ(step, rolls[i].game_over ? 3 : 1) << i;
    over = over || rolls[i].game_over;
  }
  EXPECT_TRUE(over) << "try another seed: this game never ended";
}

// A human who joins once the counter has reached 20 holds it there, so every
// computer turn that follows finds it at 20 and pays the award again.
TEST_F(ComputerPlayerTest, WhileAHumanHoldsTheCounterAt20EveryComputerTurnPaysTheAward) {
  for (const char* name : {"A", "B", "C"}) {
    add_player(name, "", true);
  }
  Ledger ledger;
  std::vector<std::string> faults;
  const auto look = [&] {
    for (std::string& fault : ledger.observe(game(), hub())) {
      faults.push_back(std::move(fault));
    }
  };
  look();
  play_freely(5);
  bool human_added = false;
  pause().on_pause([&](int) {
    look();
    if (!human_added && logic().get_victory_lap() == 20) {
      human_added = true;
      // Delivered at the fade's next forced redraw, like a real click.
      QTimer::singleShot(0, [&] {
        look();
        add_player("H", "cyan");
        look();
      });
    }
  });
  click("roll dice");
  ASSERT_TRUE(human_added) << "try another seed: the counter never stood at 20";
  // The newcomer has the turn; the award has not been paid yet.
  ASSERT_EQ(logic().get_cur_player_name(), "H");
  EXPECT_EQ(game().get_player_account_balance("H"), 1000);
  EXPECT_EQ(logic().get_victory_lap(), 20);

  rolls.clear();
  click("roll dice");  // H moves; then each computer player with money plays a turn
  EXPECT_EQ(logic().get_cur_player_name(), "H");
  EXPECT_EQ(logic().get_victory_lap(), 20);
  ASSERT_GE(rolls.size(), 2u) << "H and at least one computer player rolled";
  EXPECT_EQ(rolls[0].player, "H");
  for (std::size_t turn = 1; turn < rolls.size(); ++turn) {
    SCOPED_TRACE("computer turn of " + rolls[turn].player);
    EXPECT_EQ(rolls[turn].lap, 20);
    EXPECT_GT(rolls[turn].balance, 100000);
    EXPECT_EQ(rolls[turn].human_balance, 25);
  }
  look();
  EXPECT_EQ(faults, std::vector<std::string>{});
}

TEST_F(ComputerPlayerTest, ClosingTheWindowInsideAChainStopsEverything) {
  for (const char* name : {"A", "B", "C"}) {
    add_player(name, "", true);
  }
  play_freely(3);
  int pauses = 0;
  pause().on_pause([&](int) {
    EXPECT_FALSE(top_level().is_closed()) << "a pause after the window closed";
    if (++pauses == 40) {
      QTimer::singleShot(0, [this] { top_level().widget().close(); });
    }
  });
  click("roll dice");
  EXPECT_TRUE(top_level().is_closed());
  EXPECT_LT(logic().get_victory_lap(), 100);
}

TEST_F(ComputerPlayerTest, ALongRunOfComputerPlayersDoesNotDeepenTheStack) {
  top_level().widget().hide();  // nothing is painted: this is about the stack
  play_freely(11);
  // Where the stack stands at every pause: a chain in which each computer
  // turn called the next would sink a little deeper with every turn.
  std::uintptr_t shallowest = UINTPTR_MAX;
  std::uintptr_t deepest = 0;
  pause().on_pause([&](int) {
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    shallowest = std::min(shallowest, frame);
    deepest = std::max(deepest, frame);
  });
  constexpr int kComputers = 1000;
  GuiAddPlayerButton& panel = hub().get_add_button();
  for (int i = 0; i < kComputers; ++i) {
    const std::string name = "AI " + std::to_string(i);
    game().create_player(name, 1000);
    panel.create_player(name, "red", "d");
    game().get_player_object(name).enable_ai();
  }
  game().create_player("H", 1000);
  panel.create_player("H", "cyan", "k");
  logic().set_cur_player("H");
  random().push(1);
  hub().get_dice_button().roll_dice();
  pause().on_pause({});
  EXPECT_EQ(logic().get_cur_player_name(), "H");
  EXPECT_EQ(rolls.size(), static_cast<std::size_t>(kComputers));
  EXPECT_EQ(logic().get_victory_lap(), 0);
  // The pauses of one turn lie at a few depths a few frames apart; a
  // thousand turns stacked would span hundreds of kilobytes.
  EXPECT_LT(deepest - shallowest, 64u * 1024);
}

}  // namespace
}  // namespace tollmark
