#pragma once

// Private to the toolkit layer: the parent of items that move as one.

#include <QGraphicsItem>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QStyleOptionGraphicsItem>
#include <QTransform>

#include <algorithm>
#include <memory>
#include <vector>

namespace tollmark::toolkit {

// Owns and paints the items it carries, in the order they joined, placed in
// its own coordinates. They belong to no scene: the scene walks every item it
// holds on each redraw and after each change, so a colour key of a thousand
// ovals would cost every redraw a thousand visits, here it costs one item. The
// group itself is never found under a point, and neither are its members.
class GroupItem final : public QGraphicsItem {
 public:
  GroupItem() { setFlag(QGraphicsItem::ItemUsesExtendedStyleOption); }

  // `member`, in no scene, joins above the others.
  void adopt(std::unique_ptr<QGraphicsItem> member) {
    const QRectF rect = place_of(*member);
    _members.push_back({std::move(member), rect});
    include(rect);
  }

  // Gives `member` back, in no scene, and repaints where it was.
  std::unique_ptr<QGraphicsItem> release(const QGraphicsItem& member) {
    const auto found = find(member);
    if (found == _members.end()) {
      return nullptr;
    }
    update(found->rect);
    std::unique_ptr<QGraphicsItem> released = std::move(found->item);
    _members.erase(found);
    return released;
  }

  void move(QGraphicsItem& member, qreal dx, qreal dy) {
    const auto found = find(member);
    if (found == _members.end()) {
      return;
    }
    update(found->rect);
    member.moveBy(dx, dy);
    found->rect = place_of(member);
    include(found->rect);
    update(found->rect);
  }

  // After the member's look changed.
  void repaint(const QGraphicsItem& member) { update(place_of(member)); }

  // Where the member is in the scene, from where it is in the group.
  QPointF scene_offset(const QGraphicsItem& member) const { return pos() + member.pos(); }

  QRectF boundingRect() const override { return _rect; }
  QPainterPath shape() const override { return {}; }
  bool contains(const QPointF&) const override { return false; }
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override {
    const QTransform world = painter->worldTransform();
    for (const Member& member : _members) {
      if (!member.rect.intersects(option->exposedRect)) {
        continue;
      }
      const QGraphicsItem& item = *member.item;
      painter->setWorldTransform(item.transform() * QTransform::fromTranslate(item.x(), item.y()) *
                                 world);
      member.item->paint(painter, option, widget);
    }
    painter->setWorldTransform(world);
  }

 private:
  struct Member {
    std::unique_ptr<QGraphicsItem> item;
    QRectF rect;  // where it paints, in the group's coordinates
  };

  static QRectF place_of(const QGraphicsItem& member) {
    return member.mapRectToParent(member.boundingRect());
  }

  std::vector<Member>::iterator find(const QGraphicsItem& member) {
    return std::find_if(_members.begin(), _members.end(),
                        [&](const Member& held) { return held.item.get() == &member; });
  }

  void include(const QRectF& rect) {
    if (!_rect.contains(rect)) {
      prepareGeometryChange();
      _rect = _rect.united(rect);
    }
  }

  // In stacking order; each member's place is kept beside it, so that a
  // redraw looks only at this array to find what it reaches.
  std::vector<Member> _members;
  QRectF _rect;
};

}  // namespace tollmark::toolkit
