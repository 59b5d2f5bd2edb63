// The window itself, with the game's chance and clock: its title and
// background, its random source, its pauses and its event loop.

#include <QCoreApplication>
#include <QObject>
#include <QPalette>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "CanvasFixture.hpp"

namespace tollmark {
namespace {

TEST(TopLevelTest, TitleAndBackground) {
  TopLevel top(std::make_unique<ScriptedRandom>(), InstantPause{});
  top.set_title("Tollmark – 2 players");
  top.set_background("brown");
  EXPECT_EQ(top.title(), "Tollmark – 2 players");
  EXPECT_EQ(top.background(), "brown");
  EXPECT_EQ(qt_widget(top).palette().color(QPalette::Window), QColor(0xa5, 0x2a, 0x2a));
}

TEST_F(CanvasTest, RandomComesFromTheWindowsSource) {
  random().push({3, 12});
  EXPECT_EQ(top->random().uniform(1, 6), 3);
  EXPECT_EQ(top->random().uniform(2, 12), 12);
  EXPECT_THROW(top->random().uniform(1, 6), std::logic_error);
  random().push(7);
  EXPECT_THROW(top->random().uniform(1, 6), std::logic_error);
}

TEST(TopLevelTest, SystemRandomStaysInRange) {
  auto random = make_system_random();
  bool seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    const int value = random->uniform(-1, 1);
    ASSERT_GE(value, -1);
    ASSERT_LE(value, 1);
    seen[value + 1] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  EXPECT_EQ(random->uniform(5, 5), 5);
}

TEST_F(CanvasTest, PauseAsksThePauseFunctionUntilClosed) {
  top->pause(250);
  top->pause(0);
  EXPECT_EQ(pauses.requests(), (std::vector<int>{250, 0}));
  top->close();
  EXPECT_TRUE(top->is_closed());
  EXPECT_THROW(top->pause(100), WindowClosed);
  EXPECT_EQ(pauses.requests().size(), 2u);
}

TEST_F(CanvasTest, EventLoopEndsWhenTheWindowCloses) {
  PushButton& quit = canvas->create_button("Quit", 12, [&] {
    top->close();
    canvas->force_redraw();  // throws WindowClosed, which the button absorbs
  });
  show_unscaled(*canvas);
  QTimer::singleShot(0, &qt_button(quit),
                     [&] { QTest::mouseClick(&qt_button(quit), Qt::LeftButton); });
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
