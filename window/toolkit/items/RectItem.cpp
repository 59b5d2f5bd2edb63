// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/items/RectItem.hpp"

#include <QPainter>
#include <QWidget>

#include <cmath>

#include "window/toolkit/items/PaintingRegion.hpp"

namespace tollmark::toolkit {

void RectItem::set_cased(bool cased) {
  if (_casing.cased() != cased) {
    prepareGeometryChange();
    _casing.set_cased(cased);
  }
}

void RectItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  _casing.paint(*painter, pen(), [&] { painter->drawRect(rect()); });
  // Painted into a canvas view's viewport, the view says which region it paints.
  const auto* view = widget ? dynamic_cast<const PaintingRegion*>(widget->parentWidget()) : nullptr;
  const QRegion* region = view ? view->painting() : nullptr;
  const QTransform world = painter->worldTransform();
  if (!region || world.type() > QTransform::TxScale || isSelected()) {
    QGraphicsRectItem::paint(painter, option, widget);
    return;
  }
  const QRectF area = rect();
  const QPen& outline = pen();
  const bool framed = outline.style() != Qt::NoPen;
  const qreal half = framed ? outline.widthF() / 2 : 0;
  const QRectF outer = world.mapRect(area.adjusted(-half, -half, half, half));
  const QRectF fill = world.mapRect(area);
  // Pixels wholly inside this are untouched by the frame.
  const QRectF inside =
      world.mapRect(area.adjusted(half, half, -half, -half)).adjusted(1, 1, -1, -1);

  // In viewport pixels from here, where the exposed rectangles are whole.
  painter->resetTransform();
  painter->setPen(Qt::NoPen);
  painter->setBrush(brush());
  bool frame_exposed = false;
  for (const QRect& exposed : *region) {
    const QRectF piece = QRectF(exposed);
    if (!outer.intersects(piece)) {
      continue;
    }
    frame_exposed = frame_exposed || !inside.contains(piece);
    const QRectF filled = fill & piece;
    if (brush().style() != Qt::NoBrush && !filled.isEmpty()) {
      painter->drawRect(filled);
    }
  }
  painter->setWorldTransform(world);
  // The frame is Qt's own stroke, exact to the pixel at its inner corners. It
  // costs its whole length, so it is stroked only when some of it shows.
  if (framed && frame_exposed) {
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area);
  }
}

QRect RectItem::opaque_pixels(const QTransform& scene_to_viewport) const {
  const QBrush& fill = brush();
  const QTransform to_viewport = sceneTransform() * scene_to_viewport;
  if (!isVisible() || effectiveOpacity() < 1.0 || fill.style() != Qt::SolidPattern ||
      !fill.isOpaque() || to_viewport.type() > QTransform::TxScale) {
    return {};
  }
  // A pixel is wholly covered when it lies wholly inside the rectangle.
  const QRectF area = to_viewport.mapRect(rect());
  const QPoint first(static_cast<int>(std::ceil(area.left())),
                     static_cast<int>(std::ceil(area.top())));
  const QPoint past(static_cast<int>(std::floor(area.right())),
                    static_cast<int>(std::floor(area.bottom())));
  return QRect(first, past - QPoint(1, 1));
}

}  // namespace tollmark::toolkit
