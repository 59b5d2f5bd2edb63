// The sentences a screen reader speaks unasked, composed from the game's state
// around a real move of the rules.

#include <gtest/gtest.h>

#include <string>

#include "GameFixture.hpp"
#include "window/GuiHub.hpp"
#include "window/Narration.hpp"

namespace tollmark {
namespace {

class NarrationTest : public GameFixture {
 protected:
  Narration& narration() { return hub().get_narration(); }
};

struct MoveCase {
  const char* what;
  int from;
  Money money;
  bool b_owns_elves_keep;  // space 3, rent 50
  int die;
  const char* winner;
  const char* expected;
};

TEST_F(NarrationTest, AMoveIsOneSentenceOfWhatChanged) {
  const MoveCase cases[] = {
      {"to a free space", 0, 1000, false, 3, "",
       "A rolled 3, landed on Elves Keep, has 1000. B's turn."},
      {"past GO", 23, 1000, false, 3, "",
       "A rolled 3, landed on Druids Camp, collected 200 at GO, has 1200. B's turn."},
      {"onto GO", 22, 1000, false, 3, "",
       "A rolled 3, landed on GO, collected 200 at GO, has 1200. B's turn."},
      {"paying rent", 0, 1000, true, 3, "",
       "A rolled 3, landed on Elves Keep, paid 50 rent to B, has 950. B's turn."},
      {"into bankruptcy, deciding the game", 0, 30, true, 3, "B",
       "A rolled 3, landed on Elves Keep, paid 30 rent to B and is bankrupt. B has won the "
       "game. B's turn."},
  };
  // A moves, B is next; B stays on GO, where nothing is offered. The cases
  // where B owns Elves Keep come after those where nobody does.
  add_player("A");
  add_player("B");
  Player& a = game().get_player_object("A");
  Player& b = game().get_player_object("B");
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.b_owns_elves_keep && !game().get_game_space_object(3).get_owner()) {
      b.set_position(3);
      ASSERT_TRUE(game().buy_space("B"));
      b.set_position(0);
    }
    b.set_balance(1000 - b.get_balance());
    a.set_position(c.from);
    a.set_balance(c.money - a.get_balance());
    const Narration::MoveStart start = narration().before_move("A");
    game().move_player("A", c.die);
    EXPECT_EQ(narration().move_sentence(start, c.die, "B", c.winner), c.expected);
  }
}

TEST_F(NarrationTest, TheOtherEventsOfTheGame) {
  add_player("Ann");
  add_player("Bot", "", true);
  EXPECT_EQ(narration().joined_sentence("Ann"), "Ann joined, human, with 1000. Ann's turn.");
  EXPECT_EQ(narration().joined_sentence("Bot"), "Bot joined, computer, with 1000. Bot's turn.");

  // The offer comes with the turn of whoever may buy; the purchase names the space.
  Player& ann = game().get_player_object("Ann");
  ann.set_position(4);
  Narration::MoveStart start = narration().before_move("Bot");
  game().move_player("Bot", 1);
  EXPECT_EQ(narration().move_sentence(start, 1, "Ann", ""),
            "Bot rolled 1, landed on Druids Camp, has 1000. Ann's turn, can buy Fairy Meadow "
            "for 375.");
  ASSERT_TRUE(game().buy_space("Ann"));
  EXPECT_EQ(narration().purchase_sentence("Ann"), "Ann bought Fairy Meadow for 375, has 625.");
  EXPECT_EQ(narration().space_reading(game().get_game_space_object(4)),
            "Fairy Meadow, rent 75, price 375, owned by Ann");
}

}  // namespace
}  // namespace tollmark
