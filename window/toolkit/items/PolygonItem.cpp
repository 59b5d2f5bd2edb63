// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/items/PolygonItem.hpp"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>

#include <cmath>
#include <memory>

namespace tollmark::toolkit {

const QImage* PolygonImages::insert(const QByteArray& key, QImage image) {
  const auto bytes = static_cast<qsizetype>(image.sizeInBytes());
  auto owned = std::make_unique<QImage>(std::move(image));
  const QImage* kept = owned.get();
  // QCache takes ownership, and deletes at once what exceeds its limit.
  if (!_cache.insert(key, owned.release(), bytes)) {
    return nullptr;
  }
  return kept;
}

const QByteArray& PolygonItem::image_key(const QTransform& within, QPainter::RenderHints hints) {
  if (_key.isEmpty() || pen() != _key_pen || brush() != _key_brush || within != _key_within ||
      hints != _key_hints) {
    _key_pen = pen();
    _key_brush = brush();
    _key_within = within;
    _key_hints = hints;
    _key.clear();
    QDataStream stream(&_key, QIODevice::WriteOnly);
    stream << polygon() << _key_pen << _key_brush << within << int(fillRule()) << hints.toInt();
  }
  return _key;
}

std::optional<PolygonItem::Placement> PolygonItem::placement(const QTransform& device,
                                                             QPainter::RenderHints hints) {
  if (device.type() > QTransform::TxScale || isSelected()) {
    return std::nullopt;
  }
  // Whole device pixels move the image; only the offset within a pixel
  // changes how the edges are antialiased, so it is part of what is shared.
  // At 1:1 the image goes to the nearest whole pixel instead: a shift of under
  // half a pixel does not show, and tokens a fraction of a pixel apart (a step
  // on the board is not a whole number of pixels) then share one image
  // instead of filling the cache with one per offset.
  const bool snap = device.m11() == 1 && device.m22() == 1;
  const qreal whole_x = snap ? std::round(device.dx()) : std::floor(device.dx());
  const qreal whole_y = snap ? std::round(device.dy()) : std::floor(device.dy());
  const QTransform within = snap ? QTransform()
                                 : QTransform(device.m11(), 0, 0, device.m22(),
                                              device.dx() - whole_x, device.dy() - whole_y);
  const QRect area = within.mapRect(boundingRect()).toAlignedRect().adjusted(-1, -1, 1, 1);

  const QByteArray& key = image_key(within, hints);
  const QImage* image = _images.find(key);
  if (!image) {
    QImage rendered(area.size(), QImage::Format_ARGB32_Premultiplied);
    rendered.fill(Qt::transparent);
    QPainter target(&rendered);
    target.setRenderHints(hints);
    target.setTransform(within * QTransform::fromTranslate(-area.left(), -area.top()));
    target.setPen(pen());
    target.setBrush(brush());
    target.drawPolygon(polygon(), fillRule());
    target.end();
    image = _images.insert(key, std::move(rendered));
    if (!image) {
      return std::nullopt;
    }
  }
  return Placement{*image, QPoint(static_cast<int>(whole_x) + area.left(),
                                  static_cast<int>(whole_y) + area.top())};
}

void PolygonItem::set_cased(bool cased) {
  if (_casing.cased() != cased) {
    prepareGeometryChange();
    _casing.set_cased(cased);
  }
}

void PolygonItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                        QWidget* widget) {
  _casing.paint(*painter, pen(), [&] { painter->drawPolygon(polygon(), fillRule()); });
  const QTransform device = painter->worldTransform();
  const std::optional<Placement> placed = placement(device, painter->renderHints());
  if (!placed) {
    QGraphicsPolygonItem::paint(painter, option, widget);
    return;
  }
  // Only the transform changes: putting it back costs far less than a full
  // save and restore of the painter's state, once per token on every redraw.
  painter->resetTransform();
  painter->drawImage(placed->origin, placed->image);
  painter->setWorldTransform(device);
}

}  // namespace tollmark::toolkit
