// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

#include "rules/Vaultacre.hpp"

namespace tollmark {
namespace {

// One word per player, in turn order: its name, with "@" before it for a
// computer player and "0" after it for a player without money.
PlayerMap roster(const std::string& words) {
  // Reading with >> skips blanks, so an empty string gives an empty roster and `word` has at least
  // one character whenever front() and back() are called.
  PlayerMap players;
  std::istringstream in(words);
  std::string word;
  while (in >> word) {
    const bool ai = word.front() == '@';
    const bool broke = word.back() == '0';
    // Cuts off the markers: for "@B0" it takes 3 - 1 - 1 = 1 character from index 1, which is "B".
    // A name that itself starts with "@" or ends in "0" cannot be written in this notation.
    const std::string name = word.substr(ai ? 1 : 0, word.size() - (ai ? 1 : 0) - (broke ? 1 : 0));
    // append returns the player stored in the map, so enable_ai below changes that one and not the
    // temporary.
    Player& player = players.append(Player(name, broke ? 0 : kStartingMoney, 0));
    if (ai) {
      player.enable_ai();
    }
  }
  return players;
}

// Turns an empty result into a word, so that the tables can expect "nobody" like any other name.
// No roster should use that name for a player.
std::string name_at(const PlayerMap& players, std::optional<std::size_t> index) {
  return index ? players.at_index(*index).get_name() : "nobody";
}

// Who a human waits for: the computer players moving before the next human,
// whether that human is the one who just moved, and whether another human
// plays beside the mover.
TEST(TurnSequenceTest, WhoMovesBeforeTheNextHuman) {
  // The count starts after the mover, wraps round the roster and stops at the first human with
  // money. For "A @B C @D" with A moving, B is counted and C ends the walk, so the count is 1 and
  // A does not roll next. With computer players only, the walk ends after one full round and
  // includes the mover, which gives 2 for "@A @B".
  struct Case {
    const char* title;
    const char* players;
    const char* mover;
    std::size_t computers_before;
    bool rolls_next;
    bool several_humans;
  } const cases[] = {
      {"a lone human among computer players", "A @B @C @D", "A", 3, true, false},
      {"the computer players after the mover, up to a human", "A @B C @D", "A", 1, false, true},
      {"computer players without money are skipped", "A @B0 @C @D0", "A", 1, true, false},
      {"a human without money does not wait", "A @B C0", "A", 1, true, false},
      {"a computer player's move counts on to the human", "A @B @C", "B", 1, false, false},
      {"a mover made bankrupt still counts as playing", "A0 B @C", "A", 0, false, true},
      {"two humans in a row", "A B @C", "A", 0, false, true},
      {"a roster of computer players", "@A @B", "A", 2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const PlayerMap players = roster(c.players);
    EXPECT_EQ(computers_before_next_human(players, c.mover), c.computers_before);
    EXPECT_EQ(rolls_next_among_humans(players, c.mover), c.rolls_next);
    EXPECT_EQ(several_humans_play(players, c.mover), c.several_humans);
  }
}

// The search begins after the current player and comes to that player last, so a sole survivor
// gets the turn again. In "A0 B C D0" with C current, it skips D, wraps, skips A and stops at B.
// If nobody has money there is no next index.
TEST(TurnSequenceTest, TheTurnPassesInOrderToTheNextPlayerWithMoney) {
  struct Case {
    const char* title;
    const char* players;
    const char* current;
    const char* next;
  } const cases[] = {
      {"the next in order", "A B C", "A", "B"},
      {"the last wraps to the first", "A B C", "C", "A"},
      {"players without money are skipped", "A B0 C0 D", "A", "D"},
      {"skipping wraps past the end", "A0 B C D0", "C", "B"},
      {"a mover just made bankrupt passes the turn on", "A B0 C", "B", "C"},
      {"the only player with money keeps the turn", "A0 B C0", "B", "B"},
      {"a lone player keeps the turn", "A", "A", "A"},
      {"computer players take turns like humans", "@A @B C", "A", "B"},
      {"no one with money", "A0 B0", "A", "nobody"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const PlayerMap players = roster(c.players);
    EXPECT_EQ(name_at(players, next_turn(players, players.index_of(c.current))), c.next);
  }
}

// The hint is an index that may be out of date, so it counts only if it still names a human with
// money. In "@A B @C D0" hint 3 points at the bankrupt D, and the scan from index 0 finds B. A
// hint past the end, such as 5 with one player, must fall back to the scan and not be used as an
// index.
TEST(TurnSequenceTest, AHumanWithMoneyIsFoundAtTheHintFirstThenFromTheStart) {
  struct Case {
    const char* title;
    const char* players;
    std::size_t hint;
    const char* found;
  } const cases[] = {
      {"the hint still holds a human with money", "@A B @C D", 3, "D"},
      {"a hint gone bankrupt: the first from the start", "@A B @C D0", 3, "B"},
      {"a hint on a computer player", "@A @B C", 0, "C"},
      {"a hint beyond the roster", "A", 5, "A"},
      {"computer players only", "@A @B", 0, "nobody"},
      {"humans without money do not count", "A0 @B", 0, "nobody"},
      {"no players yet", "", 0, "nobody"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const PlayerMap players = roster(c.players);
    EXPECT_EQ(name_at(players, find_human_with_money(players, c.hint)), c.found);
  }
}

// The two conditions add up separately: 1 when no human is active and 2 once the game is over.
// From 20 this gives 20, 21, 22 or 23.
TEST(TurnSequenceTest, TheCounterGrowsOnlyWithoutHumansAndFasterOnceTheGameIsOver) {
  struct Case {
    bool humans_active;
    bool game_over;
    int after;
  } const cases[] = {{true, false, 20}, {false, false, 21}, {true, true, 22}, {false, true, 23}};
  for (const Case& c : cases) {
    EXPECT_EQ(count_computer_turn(20, c.humans_active, c.game_over), c.after)
        << "humans " << c.humans_active << ", over " << c.game_over;
  }
}

TEST(TurnSequenceTest, AComputerTurnsCounterCheckDecidesAwardLimitAndQuit) {
  struct Case {
    const char* title;
    int lap;
    int lap_max;
    bool humans_active;
    bool game_over;
    bool award;
    int lap_after;
    int lap_max_after;
    bool quit;
  } const cases[] = {
      {"a human with money holds the counter", 5, 20, true, false, false, 5, 20, false},
      {"the first turn without humans raises the limit", 0, 20, false, false, false, 1, 100, false},
      {"a raised limit stays raised", 50, 100, true, false, false, 50, 100, false},
      {"the award falls due at 20", 20, 100, false, false, true, 21, 100, false},
      {"a human holding 20 brings the award every turn", 20, 20, true, false, true, 20, 20, false},
      {"reaching the limit is not passing it", 97, 100, false, true, false, 100, 100, false},
      {"passing the limit quits", 98, 100, false, true, false, 101, 100, true},
      {"after a human's win the count moves by two", 18, 20, true, true, false, 20, 20, false},
      {"and the award turn then quits", 20, 20, true, true, true, 22, 20, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // The award is judged on the count before this turn adds to it: a lap of 20 brings the award
    // even though the same turn leaves 21.
    EXPECT_EQ(award_is_due(c.lap), c.award);
    // The limit is settled before the quit check. If the last human drops out with the counter at
    // 20, the count becomes 21; against the old limit of 20 that would quit, but the limit has
    // been raised to 100 by then.
    const int lap_max = lap_max_after(c.lap_max, c.humans_active);
    const int lap = count_computer_turn(c.lap, c.humans_active, c.game_over);
    EXPECT_EQ(lap, c.lap_after);
    EXPECT_EQ(lap_max, c.lap_max_after);
    // Only a count above the limit quits: 100 of 100 goes on, 101 of 100 ends the game.
    EXPECT_EQ(quit_is_due(lap, lap_max), c.quit);
  }
}

// A game left to computer players from its first computer turn, won (the
// board flooded) during the roll of turn `won_in_turn`, or never when 0.
struct Ending {
  int award_turn;  // 0 when the counter never stands at 20
  int quit_turn;
  int last_count;
};

// Plays the counter rules turn by turn with no human active, in the order the table test above
// uses: award check, limit, count, quit check. The result holds the turns at which the award and
// the quit came.
Ending play_without_humans(int won_in_turn) {
  Ending ending{0, 0, 0};
  int lap = 0;
  int lap_max = kFirstLapMax;
  // The count grows by at least 1 each turn, so a working rule quits long before turn 1000. The
  // cap turns a rule that fails to quit into a test failure and not an endless loop.
  for (int turn = 1; turn <= 1000; ++turn) {
    if (award_is_due(lap)) {
      ending.award_turn = turn;
    }
    lap_max = lap_max_after(lap_max, false);
    // The win comes during the roll of its turn, after that turn was counted, so the faster count
    // starts one turn later. The test against 0 is needed because every turn is greater than 0,
    // and a game that is not won would otherwise count as over from the start.
    lap = count_computer_turn(lap, false, won_in_turn != 0 && turn > won_in_turn);
    if (quit_is_due(lap, lap_max)) {
      ending.quit_turn = turn;
      ending.last_count = lap;
      return ending;
    }
  }
  ADD_FAILURE() << "the game never quit";
  return ending;
}

// Without a win, turn 21 finds the count at 20 and turn 101 brings it to 101. Won in turn 43, the
// count goes on from 43 in threes: 100 at turn 62 is not enough, 103 at turn 63 quits. Won in turn
// 10, it goes 10, 13, 16, 19, 22 and misses 20, so there is no award, and 103 comes at turn 41.
TEST(TurnSequenceTest, AGameLeftToComputerPlayersQuitsOnceTheCounterPasses100) {
  struct Case {
    const char* title;
    int won_in_turn;
    Ending expected;
  } const cases[] = {
      {"never won: closes at the 101st turn", 0, {21, 101, 101}},
      {"won in turn 43: three a turn from then on", 43, {21, 63, 103}},
      {"won before the award: the count jumps over 20", 10, {0, 41, 103}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    const Ending ending = play_without_humans(c.won_in_turn);
    EXPECT_EQ(ending.award_turn, c.expected.award_turn);
    EXPECT_EQ(ending.quit_turn, c.expected.quit_turn);
    EXPECT_EQ(ending.last_count, c.expected.last_count);
  }
}

}  // namespace
}  // namespace tollmark
