// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The buttons and entries placed on the canvas: reached by mouse and keyboard
// only where they stand on it, and a callback's failure stopped at its button
// and told.

#include <QAbstractButton>
#include <QGraphicsView>
#include <QLineEdit>
#include <QRectF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CanvasFixture.hpp"
#include "Listening.hpp"

namespace tollmark {
namespace {

TEST_F(CanvasTest, ClickOnButtonRunsItsCallback) {
  int presses = 0;
  PushButton& button = canvas->create_button("Roll", 12, [&] { ++presses; });
  button.place(100, 173);
  show_unscaled(*canvas);
  QTest::mouseClick(&qt_button(button), Qt::LeftButton);
  EXPECT_EQ(presses, 1);
  // Through the view, where the button shows on the canvas.
  const QRectF shown = qt_proxy(button).sceneBoundingRect();
  QTest::mouseClick(qt_view(*canvas).viewport(), Qt::LeftButton, {},
                    viewport_point(*canvas, {shown.center().x(), shown.center().y()}));
  EXPECT_EQ(presses, 2);
  EXPECT_EQ(button.label(), "Roll");
}

TEST_F(CanvasTest, ButtonSizesToItsLabelAndStaysOnTop) {
  PushButton& button = canvas->create_button("Go", 12, [] {});
  const ItemId later = canvas->create_rectangle(0, 0, 500, 500, {"red"});
  const qreal narrow = qt_button(button).width();
  button.set_label("A considerably longer label");
  EXPECT_EQ(button.label(), "A considerably longer label");
  EXPECT_GT(qt_button(button).width(), narrow);
  EXPECT_GT(qt_proxy(button).zValue(), qt_item(*canvas, later)->zValue());
}

TEST_F(CanvasTest, ButtonPlacedBeyondTheRightEdgeIsOutOfReach) {
  int presses = 0;
  PushButton& button = canvas->create_button("Buy", 12, [&] { ++presses; });
  Entry& entry = canvas->create_entry();
  entry.place(10, 10);
  button.place(100, 173);
  show_unscaled(*canvas);
  QWindow* window = qt_widget(*top).windowHandle();
  QAbstractButton& qbutton = qt_button(button);

  qbutton.setFocus();
  ASSERT_TRUE(qbutton.hasFocus());
  QTest::keyClick(window, Qt::Key_Space);
  ASSERT_EQ(presses, 1) << "the keyboard reaches a shown button";

  // Hidden, it leaves the keyboard to the canvas; nothing presses it
  // meanwhile, and Tab never comes to it.
  button.place(100000, 173);
  EXPECT_EQ(button.position(), (Point{100000, 173}));
  EXPECT_FALSE(on_canvas(qbutton));
  EXPECT_FALSE(qbutton.hasFocus());
  EXPECT_EQ(qt_scene(*canvas).focusItem(), nullptr);
  QTest::keyClick(window, Qt::Key_Space);
  QTest::keyClick(window, Qt::Key_Return);
  for (int i = 0; i < 4; ++i) {
    QTest::keyClick(window, Qt::Key_Tab);
    EXPECT_FALSE(qbutton.hasFocus());
    QTest::keyClick(window, Qt::Key_Space);
  }
  QTest::mouseClick(&qbutton, Qt::LeftButton);
  EXPECT_EQ(presses, 1);

  button.place(120.5, 200.25);
  EXPECT_EQ(button.position(), (Point{120.5, 200.25}));
  EXPECT_TRUE(on_canvas(qbutton));
  qbutton.setFocus();
  EXPECT_TRUE(qbutton.hasFocus());
  QTest::keyClick(window, Qt::Key_Space);
  EXPECT_EQ(presses, 2);
}

// Two buttons and an entry in an active window whose canvas has the
// keyboard, as a player finds them.
class KeyboardTest : public CanvasTest {
 public:
  static constexpr Point kRollShown{100, 173};
  static constexpr Point kBuyShown{100, 300};
  static constexpr Point kHidden{100000, 173};

  KeyboardTest() {
    roll.place(kRollShown.x, kRollShown.y);
    buy.place(kBuyShown.x, kBuyShown.y);
    entry.place(10, 10);
    qt_entry(entry).setAccessibleName("Name");
    show_unscaled(*canvas);
    QWidget& window = qt_widget(*top);
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    qt_view(*canvas).setFocus();
  }

  // The control that has the keyboard, or "canvas" when none of them does.
  std::string keyboard() {
    const QGraphicsItem* item = qt_scene(*canvas).focusItem();
    if (item == nullptr) {
      return "canvas";
    }
    if (item == &qt_proxy(roll)) {
      return "Roll";
    }
    if (item == &qt_proxy(buy)) {
      return "Buy";
    }
    return item == &qt_proxy(entry) ? "Name" : "something else";
  }
  void key(Qt::Key key) { QTest::keyClick(qt_widget(*top).windowHandle(), key); }
  void click_at(Point point) {
    QTest::mouseClick(qt_view(*canvas).viewport(), Qt::LeftButton, Qt::NoModifier,
                      viewport_point(*canvas, point));
  }
  // Gives Roll the keyboard as a player does: Tab from the canvas, round to it.
  void tab_to_roll() {
    for (int i = 0; i < 3 && keyboard() != "Roll"; ++i) {
      key(Qt::Key_Tab);
    }
    ASSERT_EQ(keyboard(), "Roll");
  }
  // Whether Roll's focus mark shows: what a style draws it from.
  bool roll_marked() {
    QStyleOptionButton option;
    option.initFrom(&qt_button(roll));
    return (option.state & QStyle::State_HasFocus) &&
           (option.state & QStyle::State_KeyboardFocusChange);
  }

  int rolls = 0;
  PushButton& roll = canvas->create_button("Roll", 12, [this] { ++rolls; });
  PushButton& buy = canvas->create_button("Buy", 12, [] {});
  Entry& entry = canvas->create_entry();
};

struct AwayCase {
  const char* title;
  std::function<void(KeyboardTest&)> meanwhile;
  std::string back_on;  // who has the keyboard once Roll is back
};

TEST_F(KeyboardTest, AHiddenButtonHasTheKeyboardBackUnlessSomethingElseTookIt) {
  const AwayCase cases[] = {
      {"nothing happens", [](KeyboardTest&) {}, "Roll"},
      {"a click on the bare canvas",
       [](KeyboardTest& t) {
         t.click_at({700, 700});
       },
       "Roll"},
      {"a click on a button, which takes no keyboard",
       [](KeyboardTest& t) {
         t.click_at({kBuyShown.x + 5, kBuyShown.y + 5});
       },
       "Roll"},
      {"a click on the entry",
       [](KeyboardTest& t) {
         t.click_at({15, 15});
       },
       "Name"},
      {"Tab", [](KeyboardTest& t) { t.key(Qt::Key_Tab); }, "Buy"},
  };
  for (const AwayCase& c : cases) {
    SCOPED_TRACE(c.title);
    tab_to_roll();
    const Listening reader;
    roll.place(kHidden.x, kHidden.y);
    // The canvas holds the keyboard; keys reach nothing.
    EXPECT_EQ(keyboard(), "canvas");
    EXPECT_FALSE(qt_button(roll).hasFocus());
    EXPECT_TRUE(qt_view(*canvas).hasFocus());
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    EXPECT_EQ(rolls, 0);
    c.meanwhile(*this);
    roll.place(kRollShown.x, kRollShown.y);
    EXPECT_EQ(keyboard(), c.back_on);
    EXPECT_EQ(roll_marked(), c.back_on == "Roll");
    // A reader never heard Roll go, and is not told of its coming back.
    const std::vector<std::string> told = reader.focused();
    EXPECT_EQ(std::count(told.begin(), told.end(), "Roll"), 0);
    key(Qt::Key_Space);
    EXPECT_EQ(rolls, c.back_on == "Roll" ? 1 : 0);
    rolls = 0;
    qt_scene(*canvas).setFocusItem(nullptr);
  }
}

struct PassCase {
  const char* title;
  bool roll_hidden;
  bool something_else_took_it;  // Tab, while Roll was away
  bool buy_hidden;
  bool to_entry;
  std::string then_on;
};

TEST_F(KeyboardTest, PassingTheKeyboardMovesItOnlyFromTheButtonThatHoldsIt) {
  const PassCase cases[] = {
      {"from a button shown", false, false, false, false, "Buy"},
      {"from a hidden button", true, false, false, false, "Buy"},
      {"from a hidden button to an entry", true, false, false, true, "Name"},
      {"from a button shown to an entry", false, false, false, true, "Name"},
      {"to a hidden button", true, false, true, false, "canvas"},
      {"after the keyboard went elsewhere", true, true, false, true, "Buy"},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.title);
    buy.place(c.buy_hidden ? kHidden.x : kBuyShown.x, kBuyShown.y);
    tab_to_roll();
    if (c.roll_hidden) {
      roll.place(kHidden.x, kHidden.y);
    }
    if (c.something_else_took_it) {
      key(Qt::Key_Tab);
    }
    const std::string before = keyboard();
    const Listening reader;
    if (c.to_entry) {
      roll.pass_keyboard_to(entry);
    } else {
      roll.pass_keyboard_to(buy);
    }
    EXPECT_EQ(keyboard(), c.then_on);
    // A reader follows the keyboard wherever it moves.
    EXPECT_EQ(reader.focused(), c.then_on == before ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.then_on});
    roll.place(kRollShown.x, kRollShown.y);
    buy.place(kBuyShown.x, kBuyShown.y);
    // Passed on, the keyboard stays where it went when Roll comes back.
    EXPECT_EQ(keyboard(), c.then_on == "canvas" ? "Roll" : c.then_on);
    qt_scene(*canvas).setFocusItem(nullptr);
  }
}

TEST_F(CanvasTest, ButtonCallbackExceptionsStopAtTheButtonAndFailuresAreTold) {
  std::vector<std::string> reports;
  top->set_failure_report([&](const std::string& line) { reports.push_back(line); });
  int presses = 0;
  PushButton& closing = canvas->create_button("Quit", 12, [&] {
    ++presses;
    throw WindowClosed{};
  });
  PushButton& failing = canvas->create_button("Oops", 12, [&] {
    ++presses;
    throw std::runtime_error("bad");
  });
  show_unscaled(*canvas);
  QTest::mouseClick(&qt_button(closing), Qt::LeftButton);
  QTest::mouseClick(&qt_button(failing), Qt::LeftButton);
  EXPECT_EQ(presses, 2);
  // The window closing is the normal way out of a step; only the fault is told.
  EXPECT_EQ(reports, std::vector<std::string>{"\"Oops\" failed: bad"});
}

TEST_F(CanvasTest, EntryRoundTripsAnyText) {
  Entry& entry = canvas->create_entry();
  const std::string texts[] = {"", "Ærøskøbing – 東京 🎲", std::string(10000, 'x') + "ü"};
  for (const std::string& text : texts) {
    entry.set_text(text);
    EXPECT_EQ(entry.text(), text);
    EXPECT_EQ(qt_entry(entry).text(), QString::fromStdString(text));
  }
  qt_entry(entry).clear();
  QTest::keyClicks(&qt_entry(entry), QString::fromUtf8("Gwen ß"));
  EXPECT_EQ(entry.text(), "Gwen ß");
  entry.place(30.5, 40);
  EXPECT_EQ(entry.position(), (Point{30.5, 40}));
}

}  // namespace
}  // namespace tollmark
