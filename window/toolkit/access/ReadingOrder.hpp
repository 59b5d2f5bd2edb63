#pragma once

// Private to the toolkit layer: what the desktop's accessibility interface,
// and so a screen reader, finds on the canvas. The view stands in the window's
// accessible tree with the readable items and the placed widgets as its
// children, in reading order, instead of the scene's stacking order; a widget
// placed on the canvas answers the view as its parent rather than standing
// alone outside the window.

#include <QAccessible>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/CanvasItemId.hpp"

class QGraphicsItem;
class QGraphicsView;
class QRectF;

namespace tollmark::toolkit {

class ReadingOrder {
 public:
  using ItemId = CanvasItemId;

  struct Node {
    enum class Kind { group, item, widget, news_bar, news };
    Kind kind = Kind::item;
    int place = 0;
    ItemId id = 0;
    QGraphicsItem* item = nullptr;         // owned by the scene or by `group`
    const QGraphicsItem* group = nullptr;  // places `item`, when it is a group's member
    bool is_text = false;
    QPointer<QWidget> widget;
    QString name;          // a group's, or a shape's; a text item reads its text
    bool renamed = false;  // a text item that reads as `name` instead
    QString description;
    QAccessible::Id interface_id = 0;  // a group's or an item's, once asked for
  };

  ReadingOrder(QGraphicsView& view, std::function<std::string(ItemId)> text_of);
  ~ReadingOrder();
  ReadingOrder(const ReadingOrder&) = delete;
  ReadingOrder& operator=(const ReadingOrder&) = delete;

  void name_place(int place, const std::string& name);
  void add_item(ItemId id, QGraphicsItem* item, const QGraphicsItem* group, bool is_text, int place,
                const std::string& name);
  void add_widget(QWidget& widget, int place);
  void describe(ItemId id, const std::string& description);
  void rename(ItemId id, const std::string& name);
  void text_changed(ItemId id, const std::string& before, const std::string& after);
  void forget(ItemId id);
  // Spoken by a reader at once, wherever the keyboard is: a notification of
  // its own, shown once and never part of the reading order.
  void announce(const std::string& sentence);

  // For the accessible interfaces. A null group means the view itself.
  QGraphicsView& view() const { return _view; }
  const std::vector<Node*>& children(const Node* group) const;
  QAccessibleInterface* interface_of(Node& node);
  QAccessibleInterface* child_interface(const Node* group, int index);
  int index_of(const Node* group, const QAccessibleInterface* child);
  QAccessibleInterface* parent_interface(const Node& node);
  Node* node_of(const QWidget& widget) const;
  QString name_of(const Node& node) const;
  // Where the node shows on the screen: the canvas's scale and place applied.
  QRect screen_rect(const Node& node) const;

 private:
  Node* group_of(int place) const;
  void sort() const;

  QGraphicsView& _view;
  std::function<std::string(ItemId)> _text_of;
  std::vector<std::unique_ptr<Node>> _nodes;  // in the order they were added
  std::map<ItemId, Node*> _by_item;
  std::map<int, Node*> _groups;  // by place
  std::map<const QWidget*, Node*> _by_widget;
  mutable bool _sorted = false;
  mutable std::vector<Node*> _top;
  mutable std::map<int, std::vector<Node*>> _grouped;
  // The latest notifications, oldest first. Each keeps its words, so a reader
  // that asks for them late, while the game has moved on, still hears them.
  std::deque<std::unique_ptr<Node>> _news;
  // Where they stand: a reader names a notification in a status bar by its
  // words alone, without the word "notification" before each.
  Node _news_bar;
};

// Where a part of the scene shows on the screen: the view's scale and place applied.
QRect on_screen(const QGraphicsView& view, const QRectF& scene_rect);

}  // namespace tollmark::toolkit
