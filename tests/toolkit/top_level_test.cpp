// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The window itself, with the game's clock: its title and background, its
// pauses and its event loop.

#include <QCoreApplication>
#include <QObject>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CanvasFixture.hpp"

namespace tollmark {
namespace {

TEST(TopLevelTest, TitleAndBackground) {
  TopLevel top(InstantPause{});
  top.set_title("Tollmark – 2 players");
  top.set_background("brown");
  EXPECT_EQ(top.title(), "Tollmark – 2 players");
  EXPECT_EQ(top.background(), "brown");
  // The name must also reach the widget's palette as a colour: red 165, green 42, blue 42.
  EXPECT_EQ(qt_widget(top).palette().color(QPalette::Window), QColor(0xa5, 0x2a, 0x2a));
}

TEST_F(CanvasTest, PauseAsksThePauseFunctionUntilClosed) {
  top->pause(250);
  top->pause(0);
  EXPECT_EQ(pauses.requests(), (std::vector<int>{250, 0}));
  top->close();
  EXPECT_TRUE(top->is_closed());
  // A closed window throws before the pause function is asked, so the request for 100 is not
  // recorded and the count stays at 2.
  EXPECT_THROW(top->pause(100), WindowClosed);
  EXPECT_EQ(pauses.requests().size(), 2u);
}

TEST_F(CanvasTest, EventLoopEndsWhenTheWindowCloses) {
  PushButton& quit = canvas->create_button("Quit", 12, [&] {
    top->close();
    canvas->force_redraw();  // throws WindowClosed, which the button absorbs
  });
  show_unscaled(*canvas);
  // run_event_loop blocks, so the click is queued beforehand; a zero timer fires once the loop
  // runs.
  QTimer::singleShot(0, &qt_button(quit),
                     [&] { QTest::mouseClick(&qt_button(quit), Qt::LeftButton); });
  // Ends a loop still running after 5 seconds, so the test fails instead of hanging. A single-shot
  // timer is inactive once it has fired, which is how isActive tells the two endings apart.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  guard.start(5000);
  top->run_event_loop();
  EXPECT_TRUE(guard.isActive()) << "the loop ended only on the guard's timeout";
  EXPECT_TRUE(top->is_closed());
  EXPECT_FALSE(qt_widget(*top).isVisible());
}

}  // namespace
}  // namespace tollmark
