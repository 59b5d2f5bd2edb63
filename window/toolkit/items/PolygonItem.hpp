// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: the canvas's polygon item.

#include <QByteArray>
#include <QCache>
#include <QGraphicsPolygonItem>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QTransform>

#include <optional>

#include "window/toolkit/items/Casing.hpp"

namespace tollmark::toolkit {

// Polygons already rendered, shared by every polygon of one canvas that looks
// the same: same points, pen, brush, scale and (unless at 1:1, where images
// snap to whole pixels) offset within a pixel. Painting a wide antialiased
// outline costs far more than copying its pixels, and many tokens stacked on
// one space would otherwise each be stroked again on every redraw there.
// Bounded, least recently used first out.
class PolygonImages {
 public:
  explicit PolygonImages(qsizetype max_bytes) : _cache(max_bytes) {}

  const QImage* find(const QByteArray& key) const { return _cache.object(key); }
  const QImage* insert(const QByteArray& key, QImage image);

 private:
  QCache<QByteArray, QImage> _cache;
};

// Paints like QGraphicsPolygonItem, through the shared rendered images
// whenever the view only translates and scales.
class PolygonItem final : public QGraphicsPolygonItem {
 public:
  PolygonItem(const QPolygonF& polygon, PolygonImages& images)
      : QGraphicsPolygonItem(polygon), _images(images) {}

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  QRectF boundingRect() const override {
    return _casing.around(QGraphicsPolygonItem::boundingRect());
  }
  void set_cased(bool cased);

 private:
  // The image this polygon paints under `device` (its own item-to-device
  // transform) and the device pixel its top-left corner goes to, or nothing
  // when it is stroked instead: the view does more than translate and scale,
  // or the image is too large to share.
  struct Placement {
    QImage image;  // shares the cached pixels, and keeps them if the cache lets go
    QPoint origin;
  };
  std::optional<Placement> placement(const QTransform& device, QPainter::RenderHints hints);
  // The key of the image last painted and what it was made from: serialising
  // the points again on every paint would cost more than the copy itself.
  const QByteArray& image_key(const QTransform& within, QPainter::RenderHints hints);

  PolygonImages& _images;
  Casing _casing;
  QByteArray _key;
  QPen _key_pen;
  QBrush _key_brush;
  QTransform _key_within;
  QPainter::RenderHints _key_hints;
};

}  // namespace tollmark::toolkit
