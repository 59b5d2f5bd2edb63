#include "window/toolkit/view/CanvasView.hpp"

#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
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
  // A region of several rectangles clips every span the raster engine draws
  // against the whole region, and its outlines are walked along their whole
  // length span by span: under the scattered changes of a move that was most
  // of a redraw. One rectangle at a time, the engine clips to a plain
  // rectangle instead. Each pixel is still painted once, by the same items in
  // the same order, so the picture is the same.
  const QRegion& region = event->region();
  QPaintEngine* engine = nullptr;
  if (region.rectCount() > 1 && viewport()->devicePixelRatio() == 1) {
    QPainter probe(viewport());
    engine = probe.paintEngine();
  }
  // The engine holds the window's dirty region, on the device; it must be
  // ours moved, or something else is being painted and is left alone.
  const QRegion system = engine ? engine->systemClip() : QRegion();
  const QPoint offset = system.boundingRect().topLeft() - region.boundingRect().topLeft();
  if (!engine || system != region.translated(offset)) {
    const PaintingRegion painting(viewport(), region);
    QGraphicsView::paintEvent(event);
    return;
  }
  for (const QRect& piece : region) {
    engine->setSystemClip(QRegion(piece.translated(offset)));
    const QRegion part(piece);
    const PaintingRegion painting(viewport(), part);
    QPaintEvent part_event(part);
    QGraphicsView::paintEvent(&part_event);
  }
  engine->setSystemClip(system);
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
