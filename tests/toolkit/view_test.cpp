// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The view that shows the canvas in its window: packed into it, scaled to fit
// the screen, and brought up to date at once by a forced redraw.

#include <QApplication>
#include <QGraphicsView>
#include <QGuiApplication>
#include <QPointF>
#include <QScreen>
#include <QSize>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>

#include "CanvasFixture.hpp"

namespace tollmark {
namespace {

TEST_F(CanvasTest, NothingShowsUntilPacked) {
  canvas->create_rectangle(0, 0, 10, 10);
  top->show();
  EXPECT_FALSE(qt_view(*canvas).isVisible());
  canvas->pack();
  EXPECT_TRUE(qt_view(*canvas).isVisible());
  EXPECT_EQ(qt_view(*canvas).geometry(), qt_widget(*top).rect());
}

TEST_F(CanvasTest, WindowScalesDownToFitASmallScreen) {
  const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size();
  // One side too short is enough to run the test; with room for both there is no scaling down to
  // see.
  if (room.width() >= kWidth && room.height() >= kHeight) {
    GTEST_SKIP() << "the screen has room for 1:1";
  }
  int presses = 0;
  PushButton& button = canvas->create_button("Far corner", 12, [&] { ++presses; });
  button.place(1200, 1000);
  canvas->pack();
  top->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt_widget(*top)));

  const QSize client = qt_widget(*top).size();
  EXPECT_LE(client.width(), room.width());
  EXPECT_LE(client.height(), room.height());
  // The cast avoids integer division, and the tolerance allows for a window sized in whole pixels.
  EXPECT_NEAR(double(client.width()) / client.height(), kWidth / kHeight, 0.01);
  QGraphicsView& view = qt_view(*canvas);
  // The smaller ratio fits both ways: with 0.50 across and 0.48 down, a scale of 0.50 would
  // overflow the height.
  const double scale = std::min(client.width() / kWidth, client.height() / kHeight);
  EXPECT_DOUBLE_EQ(view.transform().m11(), scale);
  EXPECT_DOUBLE_EQ(view.transform().m22(), scale);
  // The view may show more than the scene, so the visible area is cut to the scene before the two
  // are compared.
  EXPECT_EQ(view.mapToScene(view.viewport()->rect()).boundingRect().intersected(view.sceneRect()),
            view.sceneRect())
      << "the whole canvas is in sight";

  // The click enters at the viewport, so it reaches the button only if the view maps the scaled
  // pixel back to the right canvas point.
  const QPointF centre = qt_proxy(button).sceneBoundingRect().center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                    viewport_point(*canvas, {centre.x(), centre.y()}));
  EXPECT_EQ(presses, 1);

  // The user resizes the window; the canvas follows, at 1:1 at its own size.
  qt_widget(*top).resize(700, 540);
  // Lets pending resize events run before the scale is read.
  QApplication::processEvents();
  EXPECT_DOUBLE_EQ(view.transform().m11(), 0.5);
  qt_widget(*top).resize(int(kWidth), int(kHeight));
  QApplication::processEvents();
  EXPECT_TRUE(view.transform().isIdentity());
  EXPECT_EQ(viewport_point(*canvas, {148, 87}), QPoint(148, 87));
}

TEST_F(CanvasTest, ForceRedrawPaintsChangesMadeJustBefore) {
  const ItemId id = canvas->create_rectangle(100, 100, 300, 300, {"red", ""});
  show_unscaled(*canvas);
  canvas->force_redraw();
  ASSERT_EQ(window_pixel(200, 200), QColor(Qt::red));

  canvas->set_fill(id, "blue");
  // The item's fill is already blue; the pixel shows what was last painted.
  EXPECT_EQ(window_pixel(200, 200), QColor(Qt::red)) << "nothing repaints on its own";
  canvas->force_redraw();
  EXPECT_EQ(window_pixel(200, 200), QColor(Qt::blue));

  canvas->move(id, 300, 0);
  canvas->force_redraw();
  // The square spanned x from 100 to 300 and now spans 400 to 600, so 450 lies inside it and 150
  // in the part it left.
  EXPECT_EQ(window_pixel(450, 200), QColor(Qt::blue));
  EXPECT_NE(window_pixel(150, 200), QColor(Qt::blue));
}

TEST_F(CanvasTest, ForceRedrawHandlesAPendingCloseAndThrows) {
  show_unscaled(*canvas);
  canvas->force_redraw();
  // The zero timer waits until events are next processed, so the window is still open at the check
  // below. The redraw then runs the timer, which closes the window, and throws.
  QTimer::singleShot(0, &qt_widget(*top), [w = &qt_widget(*top)] { w->close(); });
  EXPECT_FALSE(top->is_closed());
  EXPECT_THROW(canvas->force_redraw(), WindowClosed);
  EXPECT_TRUE(top->is_closed());
  // No close is pending now; the closed state alone makes it throw.
  EXPECT_THROW(canvas->force_redraw(), WindowClosed);
  // Closing keeps everything alive for whoever still holds it.
  const ItemId id = canvas->create_text(1, 1, "still here");
  EXPECT_TRUE(canvas->exists(id));
  top->run_event_loop();  // returns at once
}

TEST_F(CanvasTest, ForceRedrawWorksBeforeTheWindowShows) {
  int fired = 0;
  QTimer::singleShot(0, &qt_widget(*top), [&] { ++fired; });
  // The canvas is neither packed nor shown here, yet the redraw still processes events, so the
  // timer fires.
  canvas->force_redraw();
  EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace tollmark
