// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// What a screen reader finds in the window and what a player without a mouse
// can do, read through Qt's accessibility interface as the desktop's bridge
// reads it. The offscreen platform has no bridge, so the events that tell a
// reader of a change are checked end to end (tests/e2e/screen_reader.py).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "GameFixture.hpp"
#include "Listening.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

std::string to_std(const QString& text) {
  return text.toStdString();
}

class AccessibilityTest : public GameFixture {
 protected:
  AccessibilityTest() {
    QWidget& window = qt_widget(top_level());
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    qt_view(canvas()).setFocus();
  }
  QAccessibleInterface* window() {
    return QAccessible::queryAccessibleInterface(&qt_widget(top_level()));
  }
  QAccessibleInterface* view() { return QAccessible::queryAccessibleInterface(&qt_view(canvas())); }

  // Depth first, as a reader goes through the window.
  static void walk(QAccessibleInterface* from, std::vector<QAccessibleInterface*>& into) {
    for (int i = 0; i < from->childCount(); ++i) {
      QAccessibleInterface* child = from->child(i);
      into.push_back(child);
      walk(child, into);
    }
  }
  std::vector<QAccessibleInterface*> everything() {
    std::vector<QAccessibleInterface*> all;
    walk(window(), all);
    return all;
  }
  QAccessibleInterface* find(const std::string& name) {
    for (QAccessibleInterface* found : everything()) {
      if (to_std(found->text(QAccessible::Name)) == name) {
        return found;
      }
    }
    ADD_FAILURE() << "nothing named " << name;
    return nullptr;
  }
  QAccessibleInterface* find_starting(const std::string& start) {
    for (QAccessibleInterface* found : everything()) {
      if (to_std(found->text(QAccessible::Name)).starts_with(start)) {
        return found;
      }
    }
    ADD_FAILURE() << "nothing named " << start << "...";
    return nullptr;
  }
  static std::string name(QAccessibleInterface* of) { return to_std(of->text(QAccessible::Name)); }
  static std::string description(QAccessibleInterface* of) {
    return to_std(of->text(QAccessible::Description));
  }
  // Who has the keyboard, as a reader is told.
  std::string focused() {
    for (QAccessibleInterface* found : everything()) {
      if (found != view() && found->state().focused) {
        return name(found);
      }
    }
    return "(nobody)";
  }
  void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&qt_view(canvas()), key, modifiers);
  }
  // A left click at a canvas point, or in the middle of an item.
  void click_at(Point point) {
    QTest::mouseClick(qt_view(canvas()).viewport(), Qt::LeftButton, Qt::NoModifier,
                      viewport_point(canvas(), point));
  }
  void click_on(ItemId item) {
    const std::vector<double> box = canvas().coords(item);
    click_at({(box[0] + box[2]) / 2, (box[1] + box[3]) / 2});
  }
};

// One line per readable thing: its role, name and description, indented by depth.
std::vector<std::string> read_through(QAccessibleInterface* from, int depth = 0) {
  std::vector<std::string> lines;
  for (int i = 0; i < from->childCount(); ++i) {
    QAccessibleInterface* child = from->child(i);
    EXPECT_EQ(child->parent(), from) << to_std(child->text(QAccessible::Name));
    std::string line = std::string(depth * 2, ' ') + std::to_string(child->role()) + " " +
                       to_std(child->text(QAccessible::Name));
    if (const QString said = child->text(QAccessible::Description); !said.isEmpty()) {
      line += " (" + to_std(said) + ")";
    }
    lines.push_back(line);
    if (child->role() != QAccessible::Grouping || child->text(QAccessible::Name) != "board") {
      const std::vector<std::string> inner = read_through(child, depth + 1);
      lines.insert(lines.end(), inner.begin(), inner.end());
    }
  }
  return lines;
}

std::string line(QAccessible::Role role, const std::string& text, int depth = 0) {
  return std::string(depth * 2, ' ') + std::to_string(role) + " " + text;
}

TEST_F(AccessibilityTest, TheWindowReadsInOrderInsideTheWindow) {
  // The game's window is the application's one window: nothing placed on the
  // canvas stands outside it.
  QAccessibleInterface* application = QAccessible::queryAccessibleInterface(qApp);
  ASSERT_EQ(application->childCount(), 1);
  EXPECT_EQ(application->child(0), window());
  ASSERT_EQ(window()->childCount(), 1);
  ASSERT_EQ(window()->child(0), view());
  EXPECT_EQ(name(view()), "playing area");

  const std::vector<std::string> expected = {
      line(QAccessible::StaticText, "(Add player's at the bottom right to begin.)"),
      line(QAccessible::Grouping, "board"),
      line(QAccessible::StaticText, "die, 0"),
      line(QAccessible::Button, "roll dice"),
      line(QAccessible::StaticText, "Current Player:"),
      line(QAccessible::StaticText, ""),
      line(QAccessible::Button, "Buy Property"),
      line(QAccessible::StaticText, ""),
      line(QAccessible::Grouping, "new player"),
      line(QAccessible::StaticText, "ADD PLAYER:", 1),
      line(QAccessible::EditableText, "new player name", 1),
      line(QAccessible::EditableText, "new player color", 1),
      line(QAccessible::Button, "Human (new player type)", 1),
      line(QAccessible::Button, "Dragon (new player icon)", 1),
      line(QAccessible::Button, "add player", 1),
      line(QAccessible::List, "recent moves, newest first"),
  };
  EXPECT_EQ(read_through(view()), expected);

  // The board: its spaces in order, each read as one line of words with its
  // full name (the drawn label cuts it short), the ones for sale as free.
  QAccessibleInterface* board = find("board");
  ASSERT_EQ(board->childCount(), kBoardSize);
  for (int position = 0; position < kBoardSize; ++position) {
    SCOPED_TRACE(position);
    QAccessibleInterface* space = board->child(position);
    EXPECT_EQ(space->parent(), board);
    EXPECT_TRUE(name(space).starts_with(game().get_game_space_object(position).get_name() + ", "));
    EXPECT_EQ(name(space).find('\n'), std::string::npos);
    EXPECT_EQ(name(space).ends_with(", free"), position != 0);
    EXPECT_TRUE(board->rect().contains(space->rect()));
  }
  EXPECT_EQ(name(board->child(0)), "GO, collect 200 on passing");
  EXPECT_EQ(name(board->child(1)), "Druids Camp, rent 50, price 250, free");
}

TEST_F(AccessibilityTest, AControlOffTheCanvasIsNeitherShowingNorFocusable) {
  add_player("A");  // on GO: nothing to buy
  QAccessibleInterface* buy = find("Buy Property");
  EXPECT_TRUE(buy->state().invisible);
  EXPECT_TRUE(buy->state().offscreen);
  EXPECT_FALSE(buy->state().focusable);
  EXPECT_TRUE(buy->rect().isEmpty() || !view()->rect().contains(buy->rect()));
  QAccessibleInterface* roll = find("roll dice");
  EXPECT_FALSE(roll->state().invisible);
  EXPECT_TRUE(roll->state().focusable);
  EXPECT_TRUE(view()->rect().contains(roll->rect()));
}

TEST_F(AccessibilityTest, ChangesReachTheReader) {
  add_player("A", "cyan");
  add_player("B", "yellow");
  roll(2);  // B to Dragons Lair, A's turn on GO

  QAccessibleInterface* die = find("die, 2");
  EXPECT_EQ(die->textInterface()->text(0, -1), "die, 2");
  const std::string read_out = "A, 1000 dollars, on GO";
  EXPECT_EQ(to_std(find(read_out)->textInterface()->text(0, 1000)), read_out);
  EXPECT_EQ(name(find_starting("B, Mage, on ")), "B, Mage, on Dragons Lair");

  roll(1);  // A to Druids Camp; B's turn on its landing, which is offered
  QAccessibleInterface* dragons_lair = find("board")->child(2);
  press(Qt::Key_Tab, Qt::ShiftModifier);  // from nowhere back to the last control
  ASSERT_EQ(focused(), "Buy Property");
  press(Qt::Key_Space);
  EXPECT_EQ(name(dragons_lair), "Dragons Lair, rent 50, price 250, owned by B");
  EXPECT_EQ(name(find("board")->child(2)), name(dragons_lair));
  find("B, 750 dollars, on Dragons Lair, rent 50, price 250");
  find("A: 1000$, B: 750$");  // the money list, one line
  EXPECT_TRUE(find("Buy Property")->state().invisible);
  // The keyboard went with the button to the die, so a further Space rolls.
  EXPECT_EQ(focused(), "roll dice");
  random().push(4);
  press(Qt::Key_Space);
  EXPECT_EQ(game().get_player_current_position("B"), 6);
}

TEST_F(AccessibilityTest, TheRecentMovesAreListedNewestFirstBelowTheBoard) {
  add_player("A", "cyan");
  add_player("B", "yellow");
  roll(2);  // B to Dragons Lair
  roll(1);  // A to Druids Camp
  QAccessibleInterface* list = find("recent moves, newest first");
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(name(list->child(0)), "A rolled 1 to Druids Camp, has 1000");
  EXPECT_EQ(name(list->child(1)), "B rolled 2 to Dragons Lair, has 1000");
  // Read line by line, they come after everything drawn above them.
  const QRect board = find("board")->rect();
  EXPECT_GT(list->child(0)->rect().top(), board.bottom());
  EXPECT_LT(list->child(0)->rect().bottom(), list->child(1)->rect().top() + 1);
  EXPECT_TRUE(window()->rect().contains(list->rect()));
  for (int i = 0; i < 12; ++i) {
    roll(1 + i % 6);
  }
  ASSERT_EQ(list->childCount(), 12);
  EXPECT_EQ(list->child(0)->parent(), list);
}

TEST_F(AccessibilityTest, WhileTheDieIsAwayTheCanvasHoldsTheKeyboardThenTheDieHasItBack) {
  add_player("A");
  add_player("B", "", true);
  logic().set_cur_player("A");
  press(Qt::Key_Tab, Qt::ShiftModifier);  // from nowhere to the last control
  ASSERT_EQ(focused(), "roll dice");
  // The die is away during the moves: it neither has nor takes the keyboard
  // and offers nothing to do; the canvas holds the keyboard, and keys pressed
  // meanwhile start no move inside the move.
  int pauses = 0;
  pause().on_pause([&](int) {
    SCOPED_TRACE(++pauses);
    QAccessibleInterface* roll = find("roll dice");
    if (pauses > 5) {  // B's turn's pause: the turn is A's again
      EXPECT_EQ(focused(), "roll dice");
      return;
    }
    EXPECT_TRUE(roll->state().invisible);
    EXPECT_FALSE(roll->state().focused);
    EXPECT_FALSE(roll->state().focusable);
    EXPECT_EQ(roll->actionInterface()->actionNames(), QStringList());
    EXPECT_TRUE(view()->state().focused);
    EXPECT_EQ(view()->focusChild(), nullptr);
    EXPECT_EQ(focused(), "(nobody)");
    press(Qt::Key_Space);
    press(Qt::Key_Return);
  });
  random().push({3, 2});  // A, then B from GO (no decision there)
  press(Qt::Key_Space);
  pause().on_pause({});
  EXPECT_EQ(pauses, 6);  // A's fade, 3 markers, and B's, 2; then B's turn's pause
  EXPECT_EQ(game().get_player_current_position("A"), 3);
  EXPECT_EQ(game().get_player_current_position("B"), 2);

  // Back for A's turn, the die has the keyboard, shows it, and a key rolls.
  QAccessibleInterface* roll = find("roll dice");
  EXPECT_FALSE(roll->state().invisible);
  EXPECT_TRUE(roll->state().focusable);
  EXPECT_EQ(focused(), "roll dice");
  EXPECT_EQ(view()->focusChild(), roll);
  EXPECT_TRUE(
      roll->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
  QStyleOptionButton look;
  look.initFrom(&button("roll dice"));
  EXPECT_TRUE(look.state & QStyle::State_HasFocus);
  EXPECT_TRUE(look.state & QStyle::State_KeyboardFocusChange);
  random().push(4);
  random().set_fallback([](int low, int) { return low; });  // B's turn: saves, rolls 1
  press(Qt::Key_Space);
  EXPECT_EQ(game().get_player_current_position("A"), 7);
}

struct MeanwhileCase {
  const char* title;
  std::function<void()> act;  // during the move
  std::string then;           // who has the keyboard when it is over
};

TEST_F(AccessibilityTest, TheKeyboardComesBackToTheDieUnlessThePlayerTookItElsewhere) {
  add_player("A");
  const MeanwhileCase cases[] = {
      {"nothing", [] {}, "roll dice"},
      {"a click on the board", [this] { click_on(tile(5)); }, "roll dice"},
      {"a click on a button", [this] { click("Human"); }, "roll dice"},
      {"a click on the name entry",
       [this] {
         click_at({1160, 795});
       },
       "new player name"},
      {"Tab", [this] { press(Qt::Key_Tab); }, "new player name"},
  };
  for (const MeanwhileCase& c : cases) {
    SCOPED_TRACE(c.title);
    for (int i = 0; i < 10 && focused() != "roll dice"; ++i) {
      press(Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), "roll dice");
    bool acted = false;
    pause().on_pause([&](int) {
      if (!std::exchange(acted, true)) {
        c.act();
      }
    });
    random().push(1);  // A alone: the turn comes straight back
    press(Qt::Key_Space);
    pause().on_pause({});
    EXPECT_TRUE(acted);
    EXPECT_EQ(focused(), c.then);
  }
}

struct LastHumanCase {
  const char* title;
  bool keyboard_on_die;  // else on "add player", the die clicked
  std::string then;
  std::vector<std::string> told;  // the focus events a reader heard
};

void PrintTo(const LastHumanCase& c, std::ostream* out) {
  *out << c.title;
}

class LastHumanTest : public AccessibilityTest,
                      public ::testing::WithParamInterface<LastHumanCase> {};

TEST_P(LastHumanTest, TheKeyboardLeavesTheDieForTheNameEntryWhenTheLastHumanIsOut) {
  const LastHumanCase& c = GetParam();
  add_player("A", "cyan");
  add_player("B", "yellow", true);
  // B owns Dragons Lair (rent 50), and A, with 10 left, is to land there.
  game().get_player_object("B").set_position(2);
  logic().set_cur_player("B");
  click("Buy Property");
  Player& a = game().get_player_object("A");
  a.set_balance(10 - a.get_balance());
  logic().set_cur_player("A");
  name_entry().clear();
  if (c.keyboard_on_die) {
    press(Qt::Key_Tab, Qt::ShiftModifier);  // from nowhere to the last control
    ASSERT_EQ(focused(), "roll dice");
  } else {
    click_at({1160, 795});  // the name entry, then Tab to "add player"
    for (int i = 0; i < 4; ++i) {
      press(Qt::Key_Tab);
    }
    ASSERT_EQ(focused(), "add player");
  }
  // B plays on alone, to the end of the game.
  auto generator = std::make_shared<std::mt19937>(11);
  random().set_fallback([generator](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(*generator);
  });
  std::optional<Listening> reader(std::in_place);
  bool looked = false;
  pause().on_pause([&](int) {
    if (looked || game().get_player_account_balance("A") > 0) {
      return;
    }
    looked = true;
    EXPECT_EQ(focused(), c.then);
    EXPECT_EQ(reader->focused(), c.told);
    if (c.keyboard_on_die) {
      // The keyboard went before A's move was told: a reader announcing where
      // it went would otherwise cut the telling short.
      const std::vector<Listening::Event>& events = reader->events();
      const auto focus = std::find_if(events.begin(), events.end(), [](const auto& event) {
        return event.type == QAccessible::Focus;
      });
      const auto told = std::find_if(events.begin(), events.end(), [](const auto& event) {
        return event.type == QAccessible::ObjectShow;  // a notice: A's move
      });
      EXPECT_NE(told, events.end()) << "A's move was not told";
      EXPECT_LT(focus - events.begin(), told - events.begin());
    }
    reader.reset();
    if (c.keyboard_on_die) {
      // A player may join again: what is typed now goes into the name entry.
      QTest::keyClicks(&qt_view(canvas()), "Zed");
      EXPECT_EQ(name_entry().text(), "Zed");
    }
  });
  random().push(2);
  if (c.keyboard_on_die) {
    press(Qt::Key_Space);
  } else {
    click("roll dice");
  }
  pause().on_pause({});
  EXPECT_TRUE(looked);
  EXPECT_TRUE(top_level().is_closed()) << "B played on to the end";
}

INSTANTIATE_TEST_SUITE_P(
    Keyboard, LastHumanTest,
    ::testing::Values(LastHumanCase{"on the die", true, "new player name", {"new player name"}},
                      LastHumanCase{"elsewhere", false, "add player", {}}),
    [](const ::testing::TestParamInfo<LastHumanCase>& info) {
      return info.param.keyboard_on_die ? "OnTheDie" : "Elsewhere";
    });

TEST_F(AccessibilityTest, AComputerRoundTellsAReaderOnlyItsOutcome) {
  add_player("A");
  for (const char* name : {"B", "C", "D"}) {
    add_player(name, "", true);
  }
  logic().set_cur_player("A");
  press(Qt::Key_Tab, Qt::ShiftModifier);
  ASSERT_EQ(focused(), "roll dice");
  const Listening reader;
  // While the round plays, only what is told unasked reaches the reader:
  // the die does not go and come back, nothing is renamed move by move.
  std::size_t during = 0;
  pause().on_pause([&](int) {
    for (; during < reader.events().size(); ++during) {
      const Listening::Event& event = reader.events()[during];
      EXPECT_EQ(event.type, QAccessible::ObjectShow) << event.about;
    }
  });
  random().push({3, 2, 4, 5});  // A, then B, C and D from GO (no decision there)
  press(Qt::Key_Space);
  pause().on_pause({});
  EXPECT_EQ(game().get_player_current_position("D"), 5);
  // Then, once, what changed: each thing at most once, and no focus moved.
  std::map<std::string, int> renamed;
  for (std::size_t i = during; i < reader.events().size(); ++i) {
    const Listening::Event& event = reader.events()[i];
    EXPECT_NE(event.type, QAccessible::Focus) << event.about;
    EXPECT_NE(event.type, QAccessible::StateChanged) << event.about;
    if (event.type == QAccessible::NameChanged) {
      EXPECT_EQ(++renamed[event.about], 1) << event.about;
    }
  }
  EXPECT_TRUE(renamed.count("die, 5"));
  EXPECT_TRUE(std::any_of(renamed.begin(), renamed.end(),
                          [](const auto& name) { return name.first.starts_with("D, "); }));
  EXPECT_EQ(focused(), "roll dice");
}

TEST_F(AccessibilityTest, ABankruptPlayersTokenAndSpacesReadAsSuch) {
  add_player("A", "cyan");
  add_player("B", "yellow");
  Player& b = game().get_player_object("B");
  b.set_position(2);
  logic().set_cur_player("B");
  click("Buy Property");
  EXPECT_TRUE(name(find("board")->child(2)).ends_with(", owned by B"));
  EXPECT_FALSE(name(find_starting("B, Mage, on ")).ends_with(", bankrupt"));

  Player& a = game().get_player_object("A");
  a.set_position(12);
  a.set_balance(100000);
  logic().set_cur_player("A");
  click("Buy Property");
  b.set_position(10);
  b.set_balance(100 - b.get_balance());  // less than Mimics Den's rent
  logic().set_cur_player("B");
  roll(2);
  EXPECT_EQ(name(find_starting("B, Mage")), "B, Mage, on Mimics Mouth, bankrupt");
  EXPECT_TRUE(name(find("board")->child(2)).ends_with(", free"));
  EXPECT_TRUE(name(find("board")->child(12)).ends_with(", owned by A"));
}

TEST_F(AccessibilityTest, TabGoesRoundTheControlsAndSpaceOrEnterPressesThem) {
  const std::vector<std::string> order = {"new player name", "new player color", "Human",
                                          "Dragon",          "add player",       "roll dice",
                                          "Buy Property"};
  EXPECT_EQ(focused(), "(nobody)");
  for (const std::string& next : order) {
    press(Qt::Key_Tab);
    EXPECT_EQ(focused(), next);
  }
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), order.front());
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), order.back());
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "roll dice");
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "add player");

  random().push({0, -20, 16, 1, -20, 16});  // a drawn name and a place on GO, twice
  press(Qt::Key_Space);
  EXPECT_EQ(game().get_all_players().size(), 1u);
  press(Qt::Key_Enter);
  ASSERT_EQ(game().get_all_players().size(), 2u);
  EXPECT_EQ(focused(), "add player");

  // The buy button has gone (the mover starts on GO), so Tab passes it by.
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "roll dice");
  press(Qt::Key_Tab);
  EXPECT_EQ(focused(), "new player name");
  press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(focused(), "roll dice");
  // The die is away during the move, and the keyboard comes back to it.
  random().push(3);
  press(Qt::Key_Return);
  EXPECT_EQ(game().get_player_current_position(game().get_all_players().at_index(1).get_name()), 3);
  EXPECT_EQ(focused(), "roll dice");
  press(Qt::Key_Tab);  // on from there: the next mover, on GO, is offered nothing
  EXPECT_EQ(focused(), "new player name");
}

TEST_F(AccessibilityTest, AClickGivesAButtonNoFocusButAnEntryTakesIt) {
  name_entry().setText("Solo");
  random().push({-20, 16});
  click("add player");
  ASSERT_EQ(game().get_all_players().size(), 1u);
  EXPECT_EQ(focused(), "(nobody)");
  press(Qt::Key_Space);  // lands nowhere: no second player
  EXPECT_EQ(game().get_all_players().size(), 1u);

  QTest::mouseClick(qt_view(canvas()).viewport(), Qt::LeftButton, Qt::NoModifier,
                    viewport_point(canvas(), {1160, 795}));
  EXPECT_EQ(focused(), "new player name");
  click("Human");  // the toggle takes a click, but not the keyboard
  EXPECT_TRUE(has_button(" AI "));
  EXPECT_EQ(focused(), "new player name");
}

}  // namespace
}  // namespace tollmark
