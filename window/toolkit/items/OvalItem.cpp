#include "window/toolkit/items/OvalItem.hpp"

namespace tollmark::toolkit {

void OvalItem::set_cased(bool cased) {
  if (_casing.cased() != cased) {
    prepareGeometryChange();
    _casing.set_cased(cased);
  }
}

void OvalItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) {
  _casing.paint(*painter, pen(), [&] { painter->drawEllipse(rect()); });
  QGraphicsEllipseItem::paint(painter, option, widget);
}

}  // namespace tollmark::toolkit
