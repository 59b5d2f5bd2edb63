#include <gtest/gtest.h>

#include <QTimer>
#include <random>

#include "GameFixture.hpp"

namespace tollmark {
namespace {

class ComputerPlayerTest : public GameFixture {
 protected:
  void stand(const std::string& name, int position, Money balance) {
    Player& player = game().get_player_object(name);
    player.set_position(position);
    player.set_balance(balance - player.get_balance());
    logic().set_cur_player(name);
  }
  // Answers every draw nobody scripted from a seeded generator, and notes
  // the counter each time a die is rolled.
  void play_freely(unsigned seed) {
    auto generator = std::make_shared<std::mt19937>(seed);
    random().set_fallback([this, generator](int low, int high) {
      if (low == 1 && high == 6) {
        rolls.push_back(
            {logic().get_cur_player_name(), logic().get_victory_lap(), logic().is_game_over()});
      }
      return std::uniform_int_distribution<int>(low, high)(*generator);
    });
  }
  struct Roll {
    std::string player;
    int lap;
    bool game_over;
  };
  std::vector<Roll> rolls;
};

struct DecisionCase {
  int position;
  Money balance;
  std::vector<int> draws;
  bool buys;
};

TEST_F(ComputerPlayerTest, BuyDecisionsFollowSavingThenChanceThenPrimeRules) {
  add_player("AI", "cyan", true);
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
    stand("AI", c.position, c.balance);
    for (const int draw : c.draws) {
      random().push(draw);
    }
    EXPECT_EQ(logic().should_ai_buy_space(), c.buys);
    EXPECT_EQ(random().remaining(), 0u);
  }
}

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

TEST_F(ComputerPlayerTest, PickingAWinnerCutsEveryoneElseTo25) {
  for (const char* name : {"Rich", "One", "Thousand", "Broke", "Human"}) {
    add_player(name, "", std::string(name) != "Human");
  }
  game().get_player_object("One").set_balance(-999);
  game().get_player_object("Broke").set_balance(-1000);
  logic().set_cur_player("Rich");
  logic().pick_arbitrary_winner();
  EXPECT_EQ(game().get_player_account_balance("Rich"), 101000);
  for (const char* name : {"One", "Thousand", "Human"}) {
    EXPECT_EQ(game().get_player_account_balance(name), 25) << name;
  }
  EXPECT_EQ(game().get_player_account_balance("Broke"), 0);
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
  constexpr int kComputers = 20000;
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
  EXPECT_EQ(logic().get_cur_player_name(), "H");
  EXPECT_EQ(rolls.size(), static_cast<std::size_t>(kComputers));
  EXPECT_EQ(logic().get_victory_lap(), 0);
}

}  // namespace
}  // namespace tollmark
