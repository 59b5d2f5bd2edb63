// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// What a screen reader is told unasked as real moves are played: enough to
// follow the game, little enough to be said in the time play leaves.

#include <gtest/gtest.h>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "tools/QtAccess.hpp"
#include "window/GuiHub.hpp"
#include "window/Narration.hpp"
#include "window/Phrases.hpp"
#include "window/SpeechTime.hpp"

namespace tollmark {
namespace {

class NarrationTest : public GameFixture {
 protected:
  std::vector<std::string> heard() { return _told.since_last(canvas()); }
  // The window's own key, as a player presses it, wherever the keyboard is.
  void press_repeat_key() {
    QWidget& window = *qt_view(canvas()).window();
    window.activateWindow();
    QTest::keyClick(&window, Qt::Key_F2);
  }
  void own(const std::string& name, int position) {
    game().get_game_space_object(position).set_owner(game().get_player_object(name));
  }

 private:
  NewlyTold _told;
};

struct MoveCase {
  const char* what;
  int from;
  Money money;
  bool bob_owns_elves_keep;  // space 3, rent 50
  std::vector<std::string> expected;
};

TEST_F(NarrationTest, AHumansMoveIsToldWholeAsTheTokenSetsOff) {
  const MoveCase cases[] = {
      {"to a free space", 0, 1000, false, {"Ann 3 Elves Keep.", "Bob's turn."}},
      {"past GO", 23, 1000, false, {"Ann 3 Druids Camp, plus 200.", "Bob's turn."}},
      {"onto GO", 22, 1000, false, {"Ann 3 GO, plus 200.", "Bob's turn."}},
      {"paying rent", 0, 1000, true, {"Ann 3 Elves Keep, paid Bob 50.", "Bob's turn."}},
      {"into bankruptcy, deciding the game",
       0,
       30,
       true,
       {"Ann 3 Elves Keep, paid Bob 30 and is bankrupt.", "Bob has won the game.", "Bob's turn."}},
  };
  // Two humans, so each move is said with its mover's name: Ann rolls 3 and
  // Bob is next, on GO, where nothing is offered.
  add_player("Ann");
  add_player("Bob");
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.bob_owns_elves_keep) {
      own("Bob", 3);
    }
    stand("Bob", 0, 1000);
    stand("Ann", c.from, c.money);
    logic().set_cur_player("Ann");
    heard();
    // What Ann's move does is told before her trail fades, that is before the
    // first pause, though the rules play it only then.
    std::vector<std::string> before_fade;
    pause().on_pause([&](int) {
      if (before_fade.empty()) {
        before_fade = told(canvas());
      }
    });
    roll(3);
    pause().on_pause({});
    ASSERT_FALSE(before_fade.empty());
    EXPECT_EQ(before_fade.back(), c.expected.front());
    EXPECT_EQ(heard(), c.expected);
  }
}

TEST_F(NarrationTest, AComputerRoundIsToldTogetherWhenTheTurnComesBack) {
  add_player("Ann");
  add_player("Bob", "", true);
  stand("Bob", 5, 1000);  // on Ghouls Gate, free
  own("Ann", 7);          // Goblin Cave, rent 100
  logic().set_cur_player("Ann");
  heard();
  // Ann rolls 4 to Fairy Meadow. Bob neither saves (10) nor passes (10): he
  // buys Ghouls Gate, then rolls 2 onto Ann's Goblin Cave.
  random().push({4, 10, 10, 2});
  click("roll dice");
  EXPECT_EQ(heard(),
            (std::vector<std::string>{"4 Fairy Meadow for sale.",
                                      "Bob buys Ghouls Gate, 2 Goblin Cave, paid Ann 100."}));
  // Ann heard her offer with her own move, and it still holds: not again.
  EXPECT_EQ(logic().get_cur_player_name(), "Ann");
}

TEST_F(NarrationTest, ARoundThatWouldRunLongIsToldBriefly) {
  add_player("Ann");
  for (const char* name : {"Bob", "Cid"}) {
    add_player(name, "", true);
  }
  stand("Bob", 9, 1000);   // on Hydras Hideout, free
  stand("Cid", 10, 1000);  // on Kobolds Stronghold, free
  stand("Ann", 0, 100000);
  own("Cid", 13);  // Ogres Pit, rent 200
  own("Ann", 6);
  logic().set_cur_player("Ann");
  heard();
  // Each computer player buys where it stands (neither saves, 10, nor
  // passes, 10), then rolls: Bob onto Cid's Ogres Pit.
  random().push({6, 10, 10, 4, 10, 10, 6});
  click("roll dice");
  EXPECT_EQ(heard(),
            (std::vector<std::string>{
                "6 Gnomes Guild.", "Bob buys, 4 Ogres Pit, paid Cid, Cid buys, 6 Trolls Tower."}));
}

TEST_F(NarrationTest, ARoundStillTooLongIsToldTightly) {
  add_player("Ann");
  for (const char* name : {"Bob", "Cid", "Dee"}) {
    add_player(name, "", true);
  }
  stand("Bob", 16, 1000);  // on Trolls Tower, free
  stand("Cid", 19, 1000);  // on Wyvern Woods, free
  stand("Dee", 1, 1000);   // on Druids Camp, free
  stand("Ann", 22, 100000);
  own("Ann", 5);  // Ghouls Gate, rent 75
  logic().set_cur_player("Ann");
  heard();
  // Ann passes GO; nobody buys (Bob and Cid pass, 1; Dee saves, 1); Bob and
  // Cid land on Werewolf Ridge, Dee on Ann's Ghouls Gate.
  random().push({6, 1, 5, 1, 2, 1, 4});
  click("roll dice");
  // Rent between computer players would be left out; what Ann is paid is not.
  EXPECT_EQ(heard(), (std::vector<std::string>{
                         "6 Elves Keep, plus 200, for sale.",
                         "Bob Werewolf Ridge, Cid Werewolf Ridge, Dee Ghouls Gate, paid Ann 75."}));
}

TEST_F(NarrationTest, AnOfferThatChangedDuringTheRoundIsToldWithTheTurn) {
  add_player("Ann");
  add_player("Bob", "", true);
  stand("Bob", 0, 1000);
  stand("Ann", 0, 375);  // Fairy Meadow costs 375: too much, until Bob pays rent
  own("Ann", 2);
  logic().set_cur_player("Ann");
  heard();
  random().push({4, 2});  // Ann to Fairy Meadow; Bob, from GO, onto Ann's Dragons Lair
  click("roll dice");
  EXPECT_EQ(heard(),
            (std::vector<std::string>{"4 Fairy Meadow.",
                                      "Bob 2 Dragons Lair, paid Ann 50, Ann's turn, for sale."}));
}

TEST_F(NarrationTest, TheTurnAndOfferCountInTheRoundsTime) {
  add_player("Ann");
  for (const char* name : {"Bob", "Cid", "Dee"}) {
    add_player(name, "", true);
    stand(name, 0, 1000);
  }
  stand("Ann", 0, 375);
  own("Ann", 2);
  logic().set_cur_player("Ann");
  heard();
  // In full the round would fit, but not with the offer Bob's rent opens.
  random().push({4, 2, 3, 5});
  click("roll dice");
  EXPECT_EQ(heard(), (std::vector<std::string>{"4 Fairy Meadow.",
                                               "Bob Dragons Lair, paid Ann 50, Cid Elves Keep, Dee "
                                               "Ghouls Gate, Ann's turn, for sale."}));
}

struct TurnCase {
  const char* what;
  const char* bought;
  int die;
  int to;
  Money go_payout;
  const char* creditor;
  bool paid_a_human;
  bool bankrupt;
  const char* full;
  const char* brief;
  const char* tight;
  const char* least;
};

// Each form names the mover, keeps a pause or a word between two numbers,
// and leaves out only what is neither a human's money nor a bankruptcy.
TEST(ComputerTurnPhrasesTest, ShorterFormsLeaveOutWhatAHumanLeastNeeds) {
  const TurnCase cases[] = {
      {"plain", "", 3, 3, 0, "", false, false, "Bob 3 Elves Keep", "Bob 3 Elves Keep",
       "Bob Elves Keep", "Bob Elves Keep"},
      {"a purchase first", "Ghouls Gate", 2, 7, 0, "", false, false,
       "Bob buys Ghouls Gate, 2 Goblin Cave", "Bob buys, 2 Goblin Cave",
       "Bob buys, then Goblin Cave", "Bob Goblin Cave"},
      {"past GO", "", 4, 1, 200, "", false, false, "Bob 4 Druids Camp, plus 200",
       "Bob 4 Druids Camp", "Bob Druids Camp", "Bob Druids Camp"},
      {"rent to a computer player", "", 3, 3, 0, "Cid", false, false,
       "Bob 3 Elves Keep, paid Cid 50", "Bob 3 Elves Keep, paid Cid", "Bob Elves Keep",
       "Bob Elves Keep"},
      {"rent to a human", "", 3, 3, 0, "Ann", true, false, "Bob 3 Elves Keep, paid Ann 50",
       "Bob 3 Elves Keep, paid Ann 50", "Bob Elves Keep, paid Ann 50",
       "Bob Elves Keep, paid Ann 50"},
      {"bankrupt to a computer player", "", 3, 3, 0, "Cid", false, true,
       "Bob 3 Elves Keep, paid Cid 50 and is bankrupt",
       "Bob 3 Elves Keep, paid Cid and is bankrupt", "Bob Elves Keep, paid Cid and is bankrupt",
       "Bob Elves Keep, paid Cid and is bankrupt"},
      {"bankrupt to a human", "", 3, 3, 0, "Ann", true, true,
       "Bob 3 Elves Keep, paid Ann 50 and is bankrupt",
       "Bob 3 Elves Keep, paid Ann 50 and is bankrupt",
       "Bob Elves Keep, paid Ann 50 and is bankrupt",
       "Bob Elves Keep, paid Ann 50 and is bankrupt"},
  };
  const std::vector<std::string> names = fantasy_theme();
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.what);
    phrases::ComputerTurn turn;
    turn.player = "Bob";
    turn.bought = c.bought;
    turn.moved = true;
    turn.move.mover = "Bob";
    turn.move.die = c.die;
    turn.move.to = c.to;
    turn.move.go_payout = c.go_payout;
    turn.move.creditor = c.creditor;
    turn.move.rent = std::string(c.creditor).empty() ? 0 : 50;
    turn.place = names[static_cast<std::size_t>(c.to - 1)];
    turn.paid_a_human = c.paid_a_human;
    turn.move.bankrupt = c.bankrupt;
    EXPECT_EQ(phrases::computer_turn(turn, phrases::Detail::full), c.full);
    EXPECT_EQ(phrases::computer_turn(turn, phrases::Detail::brief), c.brief);
    EXPECT_EQ(phrases::computer_turn(turn, phrases::Detail::tight), c.tight);
    EXPECT_EQ(phrases::computer_turn(turn, phrases::Detail::least), c.least);
  }
}

TEST_F(NarrationTest, PurchasesJoinsAndTheRecentMoves) {
  add_player("Ann");
  EXPECT_EQ(heard(), std::vector<std::string>{"Ann joined, human. Ann's turn."});
  add_player("Bot", "", true);
  EXPECT_EQ(heard(), std::vector<std::string>{"Bot joined, computer. Bot's turn."});
  stand("Ann", 4, 1000);
  logic().set_cur_player("Ann");
  click("Buy Property");
  EXPECT_EQ(heard(), std::vector<std::string>{"Ann bought Fairy Meadow, has 625."});

  // Every move goes into the list of recent moves, in full. The key repeats
  // the last round, from the turn that came to Ann to the turn that came
  // back; pressed again, it reads the recent moves newest first.
  random().push({2, 3});  // Ann to Gnomes Guild; Bot, from GO, to Elves Keep
  click("roll dice");
  heard();
  press_repeat_key();
  EXPECT_EQ(heard(), std::vector<std::string>{
                         "Last round. Ann bought Fairy Meadow for 375, has 625. Ann rolled 2 to "
                         "Gnomes Guild, has 625. Bot rolled 3 to Elves Keep, has 1000."});
  press_repeat_key();
  EXPECT_EQ(heard(), std::vector<std::string>{
                         "Recent moves, newest first. Bot rolled 3 to Elves Keep, has 1000. "
                         "Ann rolled 2 to Gnomes Guild, has 625. Ann bought Fairy Meadow for "
                         "375, has 625."});
}

TEST_F(NarrationTest, AGameThatQuitsWithoutAWinnerClosesNamingWhoEndsAhead) {
  struct Case {
    Money bob, cid, dee;
    const char* said;
  };
  const Case cases[] = {
      {1000, 2400, 0, "Cid leads with 2400."},
      {1000, 1000, 0, "Bob and Cid lead with 1000."},
      {700, 700, 700, "Bob, Cid and Dee lead with 700."},
  };
  for (const char* name : {"Bob", "Cid", "Dee"}) {
    add_player(name, "", true);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    stand("Bob", 0, c.bob);
    stand("Cid", 0, c.cid);
    stand("Dee", 0, c.dee);
    heard();
    hub().get_narration().closing();
    EXPECT_EQ(heard(), std::vector<std::string>{std::string(c.said) +
                                                " The game is over, the window closes."});
  }
}

TEST_F(NarrationTest, TheOfferIsJudgedAfterThePayoutAtGo) {
  add_player("Ann");
  add_player("Bob", "", true);
  stand("Ann", 24, 300);  // Fairy Meadow costs 375: affordable once past GO
  logic().set_cur_player("Ann");
  heard();
  random().push({5, 1, 1, 3});
  click("roll dice");
  const std::vector<std::string> said = heard();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.front(), "5 Fairy Meadow, plus 200, for sale.");
}

TEST_F(NarrationTest, TheLastWholeRoundIsKeptAtAnyRoster) {
  add_player("Ann");
  const std::vector<std::string> computers = {"Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"};
  int position = 1;
  for (const std::string& name : computers) {
    add_player(name, "", true);
    stand(name, position, 100000);  // apart, so that each finds a space to buy
    position += 3;
  }
  logic().set_cur_player("Ann");
  // Every computer player buys where it lands, then moves on: two lines
  // each, more than the list shows at least.
  random().set_fallback([](int low, int high) { return high == 10 ? 10 : low; });
  for (int round = 0; round < 2; ++round) {
    click("roll dice");
  }
  heard();
  press_repeat_key();
  const std::vector<std::string> said = heard();
  ASSERT_EQ(said.size(), 1u);
  for (const std::string& name : computers) {
    EXPECT_NE(said.front().find(name + " rolled "), std::string::npos)
        << name << ": " << said.front();
  }
  EXPECT_NE(said.front().find("Ann rolled "), std::string::npos) << said.front();
}

TEST_F(NarrationTest, ManyComputerPlayersAreToldAsTheReaderFallsSilent) {
  add_player("Ann");
  const std::vector<std::string> computers = {"Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"};
  for (const std::string& name : computers) {
    add_player(name, "", true);
  }
  logic().set_cur_player("Ann");
  heard();
  // Everyone walks six spaces and buys nothing: long walks, in which the
  // reader finishes Ann's move well before the last computer player lands.
  random().set_fallback([](int, int high) { return high == 10 ? 1 : high; });
  click("roll dice");
  const std::vector<std::string> said = heard();
  ASSERT_EQ(said.size(), 3u) << ::testing::PrintToString(said);
  EXPECT_EQ(said[0], "6 Gnomes Guild for sale.");
  // What was known when the reader fell silent, tightly; then the rest.
  EXPECT_TRUE(said[1].starts_with("Bob Gnomes Guild, ")) << said[1];
  EXPECT_TRUE(said[2].ends_with("Hal 6 Gnomes Guild.") || said[2].ends_with("Hal Gnomes Guild."))
      << said[2];
  std::string told = said[1] + " " + said[2];
  std::size_t at = 0;
  for (const std::string& name : computers) {
    at = told.find(name + " ", at);
    EXPECT_NE(at, std::string::npos) << name << " is not named in turn: " << told;
  }
}

TEST_F(NarrationTest, ManyComputerPlayersBuyingStillFitTheRoundsTime) {
  add_player("Ann");
  const std::vector<std::string> computers = {"Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"};
  for (std::size_t i = 0; i < computers.size(); ++i) {
    add_player(computers[i], "", true);
    stand(computers[i], 13 + int(i), 3000);  // on a free space, rich: each buys it
  }
  logic().set_cur_player("Ann");
  heard();
  // Short walks: several have bought and moved by the time the reader has
  // said Ann's move.
  random().push(6);
  random().set_fallback([](int, int high) { return high == 10 ? 1 : 2; });
  click("roll dice");
  const std::vector<std::string> said = heard();
  int round_ms = 0;
  for (const std::string& sentence : said) {
    round_ms += speech_ms(sentence);
  }
  // A round of a human and three computer players in eight seconds, and a
  // second and a half for each further one.
  EXPECT_LE(round_ms, 8000 + 4 * 1500) << ::testing::PrintToString(said);
  const std::string told = ::testing::PrintToString(said);
  for (const std::string& name : computers) {
    EXPECT_NE(told.find(name + " "), std::string::npos) << name << " is not named: " << told;
  }
}

struct FortuneCase {
  const char* what;
  std::vector<phrases::Fortune> fortunes;
  std::vector<std::string> full, brief, tight;
};

// A fortune is told as what happened to each player; several in one round,
// told tightly, become one part.
TEST(FortunePhrasesTest, EachPlayersLotIsSaid) {
  const FortuneCase cases[] = {
      {"nobody else has money",
       {{"Bob", {}}},
       {"Bob gets a fortune of 100000"},
       {"fortune to Bob"},
       {"fortune to Bob"}},
      {"one left",
       {{"Bob", {"Ann"}}},
       {"Bob gets a fortune of 100000, Ann is left with 25"},
       {"fortune to Bob, Ann left with 25"},
       {"fortune to Bob, Ann left with 25"}},
      {"several in a round",
       {{"Bob", {"Ann", "Cid"}}, {"Cid", {"Ann", "Bob"}}},
       {"Bob gets a fortune of 100000, Ann and Cid are left with 25",
        "Cid gets a fortune of 100000, Ann and Bob are left with 25"},
       {"fortune to Bob, Ann and Cid left with 25", "fortune to Cid, Ann and Bob left with 25"},
       {"fortunes to Bob and Cid in turn, each time all others with money left with 25"}},
  };
  for (const FortuneCase& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(phrases::fortunes(c.fortunes, kAward, kCutTo, phrases::Detail::full), c.full);
    EXPECT_EQ(phrases::fortunes(c.fortunes, kAward, kCutTo, phrases::Detail::brief), c.brief);
    EXPECT_EQ(phrases::fortunes(c.fortunes, kAward, kCutTo, phrases::Detail::tight), c.tight);
  }
}

TEST_F(NarrationTest, AGameOfComputerPlayersIsToldNoFasterThanItCanBeSaid) {
  for (const char* name : {"A", "B", "C"}) {
    add_player(name, "", true);
  }
  // Each sentence, with the time on the game's clock when it was told.
  struct Told {
    long long at;
    std::string sentence;
  };
  std::vector<Told> sentences;
  heard();
  pause().on_pause([&](int) {
    for (const std::string& sentence : heard()) {
      sentences.push_back({top_level().paused_ms(), sentence});
    }
  });
  random().set_fallback(
      [n = 0](int low, int high) mutable { return low + (n++ * 7) % (high - low + 1); });
  click("roll dice");
  for (const std::string& sentence : heard()) {
    sentences.push_back({top_level().paused_ms(), sentence});
  }
  ASSERT_TRUE(top_level().is_closed());
  ASSERT_GE(sentences.size(), 3u);
  // Each is told once the one before has been said, but for the last: the
  // window waits for that.
  for (std::size_t i = 1; i + 1 < sentences.size(); ++i) {
    SCOPED_TRACE(sentences[i].sentence);
    EXPECT_GE(sentences[i].at - sentences[i - 1].at + 100, speech_ms(sentences[i - 1].sentence));
  }
  // The fortune, the winner and the close are always among them.
  const auto said = [&](const std::string& part) {
    return std::any_of(sentences.begin(), sentences.end(), [&](const Told& told) {
      return told.sentence.find(part) != std::string::npos;
    });
  };
  EXPECT_TRUE(said("gets a fortune of 100000"));
  EXPECT_FALSE(said("the others are cut"));
  EXPECT_TRUE(said("has won the game"));
  for (const Player& player : game().get_all_players()) {
    if (player.get_balance() == 0) {
      // "B paid C 30 and is bankrupt": who went bankrupt, to whom, in one part.
      EXPECT_TRUE(std::any_of(sentences.begin(), sentences.end(), [&](const Told& told) {
        const std::size_t paid = told.sentence.find(player.get_name() + " paid ");
        const std::size_t end = told.sentence.find(" and is bankrupt", paid);
        return paid != std::string::npos && end != std::string::npos &&
               told.sentence.find(',', paid) > end;
      })) << player.get_name();
    }
  }
  EXPECT_TRUE(sentences.back().sentence.ends_with(phrases::closing()));
}

}  // namespace
}  // namespace tollmark
