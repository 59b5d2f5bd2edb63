#pragma once

// Private to the toolkit layer: the parent of items that move as one.

#include <QGraphicsItem>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

namespace tollmark::toolkit {

// Paints the children it carries, in their stacking order; the view finds
// nothing to paint in them. A view's redraw otherwise looks at every child of
// the group, however far from what it paints: here it looks at each child's
// place only when the redraw reaches the group. The group itself is never
// found under a point, its children are.
class GroupItem final : public QGraphicsItem {
 public:
  GroupItem() { setFlag(QGraphicsItem::ItemUsesExtendedStyleOption); }

  // After a child was added or moved: `rect` is where it paints now, in the
  // group's coordinates. The child has no contents of its own from here on.
  void include(QGraphicsItem& child, const QRectF& rect) {
    child.setFlag(QGraphicsItem::ItemHasNoContents);
    if (!_rect.contains(rect)) {
      prepareGeometryChange();
      _rect = _rect.united(rect);
    }
  }

  QRectF boundingRect() const override { return _rect; }
  QPainterPath shape() const override { return {}; }
  bool contains(const QPointF&) const override { return false; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override {
    const QTransform world = painter->worldTransform();
    for (QGraphicsItem* child : childItems()) {
      if (!child->isVisible() ||
          !child->mapRectToParent(child->boundingRect()).intersects(option->exposedRect)) {
        continue;
      }
      painter->setWorldTransform(child->transform() *
                                 QTransform::fromTranslate(child->x(), child->y()) * world);
      child->paint(painter, option, widget);
    }
    painter->setWorldTransform(world);
  }

 private:
  QRectF _rect;
};

}  // namespace tollmark::toolkit
