// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: the canvas's rectangle item.

#include <QGraphicsRectItem>
#include <QRect>
#include <QTransform>

#include "window/toolkit/items/Casing.hpp"

namespace tollmark::toolkit {

// Paints like QGraphicsRectItem, but only over the exposed part. The raster
// engine fills an antialiased rectangle one scan line at a time over its whole
// height and strokes a frame over its whole length whatever the clip, so the
// canvas's background and board, under every change, would otherwise cost a
// thousand scan lines each on every redraw. Each exposed rectangle gets its
// own piece of the fill; pieces end on whole pixels, so each pixel is covered
// exactly as by the whole rectangle. The frame is stroked only when part of
// it is exposed.
class RectItem final : public QGraphicsRectItem {
 public:
  explicit RectItem(const QRectF& rect) : QGraphicsRectItem(rect) {
    setFlag(ItemUsesExtendedStyleOption);
  }

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  QRectF boundingRect() const override { return _casing.around(QGraphicsRectItem::boundingRect()); }
  void set_cased(bool cased);

  // The whole viewport pixels its fill paints in one opaque colour, whatever
  // lay under them: empty when the fill is not opaque, or when the scene is
  // turned or sheared on its way to the viewport.
  QRect opaque_pixels(const QTransform& scene_to_viewport) const;

 private:
  Casing _casing;
};

}  // namespace tollmark::toolkit
