// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QEvent>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QRegion>
#include <functional>

#include "GameFixture.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

// Collects what the view's viewport is asked to paint.
class PaintedRegion final : public QObject {
 public:
  explicit PaintedRegion(QWidget& viewport) : _viewport(viewport) {
    // Qt hands the viewport's events to this filter before the viewport itself gets them. The
    // viewport is held by reference, so it must outlive this object.
    viewport.installEventFilter(this);
  }
  ~PaintedRegion() override { _viewport.removeEventFilter(this); }
  PaintedRegion(const PaintedRegion&) = delete;
  PaintedRegion& operator=(const PaintedRegion&) = delete;

  const QRegion& region() const { return _region; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &_viewport && event->type() == QEvent::Paint) {
      // The type check above makes the cast valid. Regions are united, so a redraw that arrives as
      // several paint events is still recorded in full.
      _region += static_cast<QPaintEvent*>(event)->region();
    }
    // False lets the event go on to the viewport, which paints as usual; true would swallow it.
    return false;
  }

 private:
  QWidget& _viewport;
  // In viewport pixels. It starts empty and is never reset, so each measurement needs a new
  // object.
  QRegion _region;
};

class RedrawTest : public GameFixture {};

// A forced redraw repaints what changed and its antialiased fringe, never the
// whole canvas: a fade repaints once per marker.
TEST_F(RedrawTest, ForcedRedrawPaintsOnlyWhatChanged) {
  add_player("A", "cyan");
  add_player("B", "green");
  const std::vector<double> t = canvas().coords(tile(3));
  const ItemId marker = canvas().create_oval(t[0] + 25, t[1] + 25, t[2] - 25, t[3] - 25, {"cyan"});
  const auto scene_rect = [&](ItemId id) { return qt_item(canvas(), id)->sceneBoundingRect(); };

  struct Case {
    const char* what;
    std::function<QRectF()> change;  // returns the scene area the change touches
  };
  const Case cases[] = {
      {"marker deleted",
       [&] {
         // Read before the removal, while the item still exists.
         const QRectF before = scene_rect(marker);
         canvas().remove(marker);
         return before;
       }},
      {"token stepped",
       [&] {
         const QRectF before = scene_rect(token("A"));
         canvas().move(token("A"), 101.25, 0);
         // Both the place left and the place reached need painting, so the union is 101.25 wider
         // than the token alone.
         return before | scene_rect(token("A"));
       }},
      {"tile recoloured",
       [&] {
         canvas().set_fill(tile(7), "red");
         return scene_rect(tile(7));
       }},
  };
  QGraphicsView& view = qt_view(canvas());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Paints what the setup or the previous case left pending before the recorder exists, so that
    // only this case's change is recorded.
    canvas().force_redraw();
    const PaintedRegion painted(*view.viewport());
    const QRectF touched = c.change();
    canvas().force_redraw();
    // The touched area in viewport pixels, with 3 more on each side for the fringe.
    const QRect allowed = view.mapFromScene(touched).boundingRect().adjusted(-3, -3, 3, 3);
    EXPECT_FALSE(painted.region().isEmpty()) << "the change was never painted";
    EXPECT_TRUE(QRegion(allowed).contains(painted.region().boundingRect()))
        << "painted " << painted.region().boundingRect().width() << "x"
        << painted.region().boundingRect().height() << " for a change of " << allowed.width() << "x"
        << allowed.height();
  }
}

}  // namespace
}  // namespace tollmark
