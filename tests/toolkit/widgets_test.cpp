// The buttons and entries placed on the canvas: reached by mouse and keyboard
// only where they stand on it, and a callback's failure stopped at its button
// and told.

#include <QAbstractButton>
#include <QGraphicsView>
#include <QLineEdit>
#include <QRectF>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "CanvasFixture.hpp"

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

  // Hidden, it keeps the keyboard it had, so that the player finds it there
  // again, but nothing presses it meanwhile, and Tab never comes back to it.
  button.place(100000, 173);
  EXPECT_EQ(button.position(), (Point{100000, 173}));
  EXPECT_FALSE(on_canvas(qbutton));
  EXPECT_TRUE(qbutton.hasFocus());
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
