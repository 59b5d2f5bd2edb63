#pragma once

// Private to the toolkit layer: the canvas's oval item.

#include <QGraphicsEllipseItem>

#include "window/toolkit/items/Casing.hpp"

namespace tollmark::toolkit {

// Paints like QGraphicsEllipseItem, over its band when cased.
class OvalItem final : public QGraphicsEllipseItem {
 public:
  explicit OvalItem(const QRectF& rect) : QGraphicsEllipseItem(rect) {}

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  QRectF boundingRect() const override {
    return _casing.around(QGraphicsEllipseItem::boundingRect());
  }
  void set_cased(bool cased);

 private:
  Casing _casing;
};

}  // namespace tollmark::toolkit
