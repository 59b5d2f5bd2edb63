#pragma once

// Private to the toolkit layer: the parent of items that move as one.

#include <QGraphicsItem>

namespace tollmark::toolkit {

// Paints nothing itself: only the children it carries.
class GroupItem final : public QGraphicsItem {
 public:
  GroupItem() { setFlag(QGraphicsItem::ItemHasNoContents); }
  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

}  // namespace tollmark::toolkit
