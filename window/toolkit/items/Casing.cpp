// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/items/Casing.hpp"

namespace tollmark::toolkit {

// Grows an item's bounds by the band's reach and strokes the band in two passes, leaving the
// painter's pen and brush as they were for the outline that follows.
QRectF Casing::around(const QRectF& bounds) const {
  return _cased ? bounds.adjusted(-kReach, -kReach, kReach, kReach) : bounds;
}

void Casing::paint(QPainter& painter, const QPen& outline,
                   const std::function<void()>& draw) const {
  if (!_cased || outline.style() == Qt::NoPen) {
    return;
  }
  const QPen kept = painter.pen();
  const QBrush kept_brush = painter.brush();
  // Otherwise draw() would also fill the shape with the painter's current brush.
  painter.setBrush(Qt::NoBrush);
  QPen band = outline;
  band.setColor(Qt::black);
  band.setWidthF(outline.widthF() + 2 * kReach);
  painter.setPen(band);
  draw();
  // An outline 3 wide gets black 7 wide, then white 5.
  band.setColor(Qt::white);
  band.setWidthF(outline.widthF() + kReach);
  painter.setPen(band);
  draw();
  painter.setPen(kept);
  painter.setBrush(kept_brush);
}

}  // namespace tollmark::toolkit
