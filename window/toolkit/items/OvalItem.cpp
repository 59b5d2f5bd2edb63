// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/items/OvalItem.hpp"

#include <QPainter>

namespace tollmark::toolkit {

// Paints an ellipse in layers: band, ellipse, then label. Casing changes boundingRect(), so the
// scene is told before the flag flips; the label setters leave the bounds alone and only ask for a
// repaint.
void OvalItem::set_cased(bool cased) {
  if (_casing.cased() != cased) {
    prepareGeometryChange();
    _casing.set_cased(cased);
  }
}

void OvalItem::set_label(const QString& label, const QFont& font) {
  if (label != _label || font != _font) {
    _label = label;
    _font = font;
    update();
  }
}

void OvalItem::set_label_ink(QColor ink) {
  if (ink != _ink) {
    _ink = ink;
    update();
  }
}

void OvalItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  // Goes first, so that the ellipse's fill and outline cover the band's inner part.
  _casing.paint(*painter, pen(), [&] { painter->drawEllipse(rect()); });
  QGraphicsEllipseItem::paint(painter, option, widget);
  if (!_label.isEmpty()) {
    painter->setFont(_font);
    painter->setPen(_ink);
    painter->drawText(rect(), Qt::AlignCenter, _label);
  }
}

}  // namespace tollmark::toolkit
