// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

#include "GameFixture.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

// The window's client area that shows the whole canvas at 1:1.
const QSize kWhole(int(GuiHub::kCanvasWidth), int(GuiHub::kCanvasHeight));

// Items may paint only the exposed part of themselves. Whatever part of the
// canvas a redraw exposes, the pixels it paints are those Qt's own items
// paint when the whole canvas is drawn at once.
class PartialPaintTest : public GameFixture {
 protected:
  // The viewport as Qt's own painting of the scene shows it: the scene's items
  // rendered without the view, onto the window's background.
  QImage reference() {
    QGraphicsView& view = qt_view(canvas());
    QImage image(view.viewport()->size(), QImage::Format_RGB32);
    image.fill(view.viewport()->palette().window().color());
    QPainter painter(&image);
    painter.setRenderHints(view.renderHints());
    painter.setTransform(view.viewportTransform());
    const QRectF whole = view.scene()->sceneRect();
    view.scene()->render(&painter, whole, whole);
    painter.end();
    return image;
  }

  // `start` with `region` painted again by the view.
  QImage repainted(QImage start, const QRegion& region) {
    qt_view(canvas()).viewport()->render(&start, region.boundingRect().topLeft(), region,
                                         QWidget::DrawChildren);
    return start;
  }
};

TEST_F(PartialPaintTest, ExposedPartsPaintAsTheWholeCanvasDoes) {
  add_player("A", "cyan");
  add_player("B", "green");
  roll(3);
  // The whole canvas in view, so that half the window is half the scale,
  // where every edge falls on a half pixel.
  canvas().set_content_area(0, 0, GuiHub::kCanvasWidth, GuiHub::kCanvasHeight);
  struct Case {
    const char* what;
    QSize viewport;  // the window's client area
    QRegion region;
  };
  QRegion scattered;
  // A tile's corner and label, the board's wide frame, the panel's frame and
  // the die: pieces that begin and end inside rectangles and frames.
  for (const QRect& rect : {QRect(440, 140, 60, 50), QRect(120, 400, 40, 30),
                            QRect(980, 300, 30, 200), QRect(1195, 170, 30, 62)}) {
    scattered += rect;
  }
  const Case cases[] = {
      {"the whole canvas at 1:1", kWhole, QRegion(0, 0, kWhole.width(), kWhole.height())},
      {"scattered pieces at 1:1", kWhole, scattered},
      {"one pixel on the board's frame", kWhole, QRegion(133, 500, 1, 1)},
      {"scattered pieces scaled down", {700, 540}, scattered},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget& window = qt_widget(top_level());
    window.resize(c.viewport);
    QCoreApplication::processEvents();
    const QImage whole = reference();
    // Starts from a colour the canvas never shows, so that a pixel left
    // unpainted shows too.
    QImage start = whole;
    {
      QPainter marker(&start);
      for (const QRect& rect : c.region) {
        marker.fillRect(rect, QColor(1, 2, 3));
      }
    }
    const QImage painted = repainted(start, c.region).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(painted.size(), whole.size());
    int differing = 0;
    QPoint first;
    for (int y = 0; y < whole.height(); ++y) {
      for (int x = 0; x < whole.width(); ++x) {
        if (painted.pixel(x, y) != whole.pixel(x, y) && differing++ == 0) {
          first = {x, y};
        }
      }
    }
    EXPECT_EQ(differing, 0) << "first at " << first.x() << "," << first.y();
  }
}

// Rectangles of a redraw close together are painted as one piece, the gap
// between them included. The gap comes out as it was: across the canvas's
// antialiased top edge, which lies over the window's background.
TEST_F(PartialPaintTest, NeighbouringPiecesLeaveTheGapAsItWas) {
  add_player("A", "cyan");
  struct Case {
    const char* what;
    QSize viewport;  // the window's client area, taller than the canvas
    int top;         // of the canvas in it
  };
  const Case cases[] = {
      {"at 1:1", kWhole + QSize(0, 120), 60},
      {"scaled down", {700, 600}, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget& window = qt_widget(top_level());
    window.resize(c.viewport);
    QCoreApplication::processEvents();
    QWidget& viewport = *qt_view(canvas()).viewport();
    ASSERT_EQ(viewport.size(), c.viewport);
    QImage whole(viewport.size(), QImage::Format_RGB32);
    viewport.render(&whole);
    // Two rows of the edge between them.
    const QRegion region = QRegion(200, c.top - 20, 20, 19) + QRegion(200, c.top + 1, 20, 19);
    const QImage painted = repainted(whole, region).convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(painted, whole);
  }
}

// Text is shaped once per change: a changed text shows its new glyphs, and
// the old ones come back with the old text.
TEST_F(PartialPaintTest, ChangedTextShowsItsNewGlyphs) {
  add_player("A", "cyan");
  const ItemId label = tile(3) + 1;
  struct Case {
    const char* what;
    ItemId id;
    std::string changed;
  };
  const Case cases[] = {
      {"a tile's label, one line changed", label,
       [&] {
         std::string text = canvas().text(label);
         text.replace(text.find("rent"), 4, "RENT");
         return text;
       }()},
      {"a tile's label, a line more", label, canvas().text(label) + "\nsold"},
      {"the same length, other letters", label, std::string(canvas().text(label).size(), 'x')},
  };
  QWidget& viewport = *qt_view(canvas()).viewport();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string original = canvas().text(c.id);
    const QImage before = viewport.grab().toImage();
    canvas().set_text(c.id, c.changed);
    canvas().force_redraw();
    EXPECT_NE(viewport.grab().toImage(), before);
    canvas().set_text(c.id, original);
    canvas().force_redraw();
    EXPECT_EQ(viewport.grab().toImage(), before);
  }
}

}  // namespace
}  // namespace tollmark
