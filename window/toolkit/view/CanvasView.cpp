#include "window/toolkit/view/CanvasView.hpp"

#include <QPaintEvent>
#include <QResizeEvent>

#include <algorithm>
#include <utility>

#include "window/toolkit/items/RectItem.hpp"

namespace tollmark::toolkit {

CanvasView::CanvasView(QGraphicsScene* scene, QWidget* parent,
                       std::function<std::string(CanvasItemId)> text_of)
    : QGraphicsView(scene, parent), _reading(*this, std::move(text_of)) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHint(QPainter::Antialiasing);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setTransformationAnchor(QGraphicsView::AnchorViewCenter);
  setResizeAnchor(QGraphicsView::AnchorViewCenter);
  setAlignment(Qt::AlignCenter);
  // The window's background shows around and behind the items.
  setBackgroundRole(QPalette::Window);
  viewport()->setBackgroundRole(QPalette::Window);
  setMinimumSize(1, 1);
}

QSize CanvasView::sizeHint() const {
  const QRectF rect = sceneRect();
  return {qRound(rect.width()), qRound(rect.height())};
}

void CanvasView::fit() {
  // Not fitInView: it keeps a margin, so a viewport the canvas's size would
  // not come out at exactly 1:1.
  const QRectF rect = sceneRect();
  const QSize size = viewport()->size();
  if (rect.isEmpty() || size.isEmpty()) {
    return;
  }
  const qreal scale = std::min(size.width() / rect.width(), size.height() / rect.height());
  setTransform(QTransform::fromScale(scale, scale));
  centerOn(rect.center());
}

void CanvasView::paintEvent(QPaintEvent* event) {
  const PaintingRegion painting(viewport(), event->region());
  QGraphicsView::paintEvent(event);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  fit();
}

bool CanvasView::focusNextPrevChild(bool next) {
  // Past the last control on the canvas Tab comes round to the first again,
  // rather than leaving the canvas: the window holds nothing else to reach.
  if (QGraphicsView::focusNextPrevChild(next)) {
    return true;
  }
  if (scene() && scene()->focusItem()) {
    scene()->setFocusItem(nullptr);
    return QGraphicsView::focusNextPrevChild(next);
  }
  return false;
}

}  // namespace tollmark::toolkit
