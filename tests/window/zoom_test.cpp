// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Zooming the board: the keys and the wheel desktop programs zoom with, a
// word for a screen reader, and what play needs kept in sight while zoomed.

#include <QGraphicsView>
#include <QKeySequence>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

// Sends key, wheel and mouse events to the window's Qt widgets and reads the outcome back from the
// view's transform, its scroll bars and the messages told to a screen reader. Zoom carries over
// from one event to the next within a test, so the expected values depend on the order of the
// presses. The last test also plays turns while zoomed, moving the view away first so that only a
// scroll can bring the token or the button back.
class ZoomTest : public GameFixture {
 protected:
  QGraphicsView& view() { return qt_view(canvas()); }
  double scale() { return view().transform().m11(); }
  // The viewport's corners are mapped through zoom and scroll, so the result is in canvas units
  // and shrinks as the zoom grows.
  QRectF in_sight() { return view().mapToScene(view().viewport()->rect()).boundingRect(); }
  void key(const QKeySequence& keys) { QTest::keySequence(&qt_widget(top_level()), keys); }
  // Qt counts wheel turns in eighths of a degree: 120 is 15 degrees, one notch of a common mouse,
  // and a negative value turns the other way.
  void wheel(int eighths, Qt::KeyboardModifiers modifiers) {
    const QPoint at = view().viewport()->rect().center();
    QWheelEvent event(at, view().viewport()->mapToGlobal(at), QPoint(), QPoint(0, eighths),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(view().viewport(), &event);
  }
  std::string last_told() {
    const std::vector<std::string> all = told(canvas());
    return all.empty() ? "" : all.back();
  }
};

TEST_F(ZoomTest, KeysAndTheWheelZoomInStepsAndAReaderHearsTheZoom) {
  // The zooms in the table below are absolute, so they hold only from a start at 1.0.
  ASSERT_EQ(scale(), 1.0) << "the window at the canvas's size shows it at 1:1";
  struct Step {
    const char* what;
    std::function<void()> act;
    double zoom;
    const char* told;
  };
  // Each step starts from the zoom the one before left: 1.25, 1.5, 1.75, then down through 1.5 and
  // 1.25 to 1.0.
  const std::vector<Step> steps = {
      {"Ctrl+plus", [&] { key(QKeySequence::ZoomIn); }, 1.25, "Zoom 125%."},
      {"Ctrl+=", [&] { key(QKeySequence("Ctrl+=")); }, 1.5, "Zoom 150%."},
      {"Ctrl with the wheel up", [&] { wheel(120, Qt::ControlModifier); }, 1.75, "Zoom 175%."},
      {"Ctrl+minus", [&] { key(QKeySequence::ZoomOut); }, 1.5, "Zoom 150%."},
      {"Ctrl with the wheel down", [&] { wheel(-120, Qt::ControlModifier); }, 1.25, "Zoom 125%."},
      {"Ctrl+0", [&] { key(QKeySequence("Ctrl+0")); }, 1.0, "Zoom 100%."},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_DOUBLE_EQ(scale(), step.zoom);
    EXPECT_EQ(last_told(), step.told);
  }
  EXPECT_TRUE(view().transform().isIdentity()) << "back at 1:1";

  // The count is compared because the last message would read "Zoom 100%." even if it had been
  // told a second time.
  const std::size_t said = told(canvas()).size();
  key(QKeySequence::ZoomOut);
  EXPECT_EQ(scale(), 1.0) << "nothing smaller than the fitted size";
  EXPECT_EQ(told(canvas()).size(), said) << "and nothing said";
  // Twelve steps of 0.25 from 1.0 come to 4.0.
  for (int press = 0; press < 12; ++press) {
    key(QKeySequence::ZoomIn);
  }
  EXPECT_EQ(scale(), 4.0);
  EXPECT_EQ(last_told(), "Zoom 400%.");
  wheel(120, Qt::NoModifier);  // a wheel alone scrolls
  EXPECT_EQ(scale(), 4.0);
}

TEST_F(ZoomTest, ZoomedTheBoardScrollsAndDragsUnzoomedItDoesNot) {
  EXPECT_FALSE(view().horizontalScrollBar()->isVisible());
  key(QKeySequence::ZoomIn);
  key(QKeySequence::ZoomIn);
  EXPECT_TRUE(view().horizontalScrollBar()->isVisible());
  EXPECT_TRUE(view().verticalScrollBar()->isVisible());
  // Dragging the board with the mouse pans it.
  const QRectF before = in_sight();
  const QPoint from = viewport_point(canvas(), {540, 600});
  QTest::mousePress(view().viewport(), Qt::LeftButton, {}, from);
  // The move names no button as its cause but the left one as held, which is what makes it a drag.
  QMouseEvent move(QEvent::MouseMove, from + QPoint(-100, -80), from + QPoint(-100, -80),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(view().viewport(), &move);
  QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, from + QPoint(-100, -80));
  // The pointer goes left and up, so the sight goes right and down. At zoom 1.5, 100 pixels are
  // about 66.7 canvas units and 80 are about 53.3.
  EXPECT_NEAR(in_sight().left() - before.left(), 100 / scale(), 1);
  EXPECT_NEAR(in_sight().top() - before.top(), 80 / scale(), 1);

  key(QKeySequence("Ctrl+0"));
  EXPECT_FALSE(view().horizontalScrollBar()->isVisible());
  EXPECT_EQ(view().dragMode(), QGraphicsView::NoDrag);
}

TEST_F(ZoomTest, ZoomedTheMoverAndTheOfferComeIntoSight) {
  add_player("Ann");
  add_player("Bob");
  // Five steps take the zoom to 2.25.
  for (int press = 0; press < 5; ++press) {
    key(QKeySequence::ZoomIn);
  }
  // Away over the panel: Bob's token, on the board's left, is out of sight.
  view().centerOn(1200, 900);
  // Without this the check after the roll could pass with no scrolling at all.
  ASSERT_FALSE(in_sight().intersects(qt_item(canvas(), token("Bob"))->sceneBoundingRect()));
  // Bob was added last, so this roll is his.
  roll(4);
  EXPECT_TRUE(in_sight().contains(qt_item(canvas(), token("Bob"))->sceneBoundingRect()))
      << "where the token went";

  // Ann's turn begins on a space she may buy.
  view().centerOn(200, 900);
  // The position is set before the turn begins, since the offer depends on the space the player
  // then stands on.
  game().get_player_object("Ann").set_position(3);
  logic().set_cur_player("Ann");
  ASSERT_TRUE(button_reachable("Buy Property"));
  EXPECT_TRUE(
      in_sight().contains(button("Buy Property").graphicsProxyWidget()->sceneBoundingRect()))
      << "the offer";
}

}  // namespace
}  // namespace tollmark
