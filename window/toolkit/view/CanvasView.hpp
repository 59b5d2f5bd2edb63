#pragma once

// Private to the toolkit layer: the view that shows the canvas in its window.

#include <QGraphicsScene>
#include <QGraphicsView>

#include <functional>
#include <string>
#include <vector>

#include "window/toolkit/ItemId.hpp"
#include "window/toolkit/access/Notices.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"
#include "window/toolkit/items/PaintingRegion.hpp"

namespace tollmark::toolkit {

class RectItem;

// Shows the whole scene scaled uniformly to fit, so that the canvas follows
// the window whatever its size, at exactly 1:1 when the viewport matches.
// It also carries what a screen reader finds on the canvas.
class CanvasView : public QGraphicsView, public ReadingHost, public PaintingRegion {
 public:
  CanvasView(QGraphicsScene* scene, QWidget* parent, std::function<std::string(ItemId)> text_of);
  QSize sizeHint() const override;
  void fit();
  ReadingOrder& reading() override { return _reading; }
  Notices& notices() override { return _notices; }

  // Rectangles on the canvas, whose opaque fills hide the window's background:
  // it is not painted where they are painted over it anyway.
  void add_cover(const RectItem& rectangle) { _covers.push_back(&rectangle); }
  void remove_cover(const RectItem& rectangle);

  // The region of the viewport being painted just now, or null between
  // paints: rectangles paint only what lies in it.
  const QRegion* painting() const override { return _painting; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // The view paints the window's background itself, rather than Qt beforehand,
  // when it is one opaque colour: then only where no cover hides it.
  void choose_background_painter();
  // Where the covers hide the background now, in viewport pixels.
  std::vector<QRect> covered_pixels() const;
  void paint_background(const QRegion& part, const std::vector<QRect>& covered);
  void paint_items(QPaintEvent* event);

  ReadingOrder _reading;
  Notices _notices;
  std::vector<const RectItem*> _covers;
  const QRegion* _painting = nullptr;
};

}  // namespace tollmark::toolkit
