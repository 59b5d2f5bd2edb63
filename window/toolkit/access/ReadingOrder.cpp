// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/access/ReadingOrder.hpp"

#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>
#include <utility>

#include "window/toolkit/Language.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/access/NodeAccessible.hpp"
#include "window/toolkit/access/ReadingHost.hpp"

namespace tollmark::toolkit {

namespace {

// A text of several lines reads as one line, its lines in a list: a reader
// speaks a raw line break as a word of its own, or not at all.
QString spoken(QString text) {
  // Breaks at the end go first, or they would turn into separators with nothing after them:
  // "a\nb\n" reads as "a, b" where the separator is untranslated.
  while (text.endsWith(u'\n')) {
    text.chop(1);
  }
  //: Joins the lines of a text of several lines when a reader reads it out.
  return text.replace(u'\n', to_qstring(language::translated("Reading", ", ")));
}

bool on_canvas(const QWidget& widget) {
  const auto* placed = dynamic_cast<const PlacedOnCanvas*>(&widget);
  return placed && placed->on_canvas();
}

const std::vector<ReadingNode*> kNoChildren;

template <typename Map, typename Key>
ReadingNode* found_in(const Map& nodes, const Key& key) {
  const auto found = nodes.find(key);
  return found == nodes.end() ? nullptr : found->second;
}

}  // namespace

QRect on_screen(const QGraphicsView& view, const QRectF& scene_rect) {
  // The view maps a rectangle to a polygon in viewport coordinates, so its bounding box is taken
  // and then shifted by the viewport's own position on the screen.
  const QRect shown = view.mapFromScene(scene_rect).boundingRect();
  return shown.translated(view.viewport()->mapToGlobal(QPoint(0, 0)));
}

ReadingOrder::ReadingOrder(QGraphicsView& view, std::function<std::string(ItemId)> text_of)
    : _view(view), _text_of(std::move(text_of)) {}

void ReadingOrder::name_place(int place, const std::string& name) {
  Node* group = group_of(place);
  // One group stands for each place. Naming a place again only replaces the group's name, and no
  // event follows, since told_name is set along with it.
  if (!group) {
    auto made = std::make_unique<Node>();
    made->kind = Node::Kind::group;
    made->place = place;
    group = _groups[place] = made.get();
    _nodes.push_back(std::move(made));
    _sorted = false;
  }
  group->name = group->told_name = to_qstring(name);
}

void ReadingOrder::add_item(ItemId id, QGraphicsItem* item, bool is_text, int place,
                            const std::string& name) {
  // The first node added under an id stays; a second would leave `_by_item` pointing at only one
  // of the two.
  if (_by_item.count(id) != 0) {
    return;
  }
  auto node = std::make_unique<Node>();
  node->place = place;
  node->id = id;
  node->item = item;
  node->is_text = is_text;
  node->name = to_qstring(name);
  // Comes after id, is_text and name are set, because name_of() reads them. For a text item it
  // calls `_text_of`, which must be able to answer for this id by now.
  node->told_name = name_of(*node);
  _by_item[id] = node.get();
  // Added during play, such as a new player's token: a reader that has read
  // the tree already learns of it.
  _created.push_back(node.get());
  _nodes.push_back(std::move(node));
  _sorted = false;
}

void ReadingOrder::add_widget(QWidget& widget, int place) {
  if (node_of(widget)) {
    return;
  }
  auto node = std::make_unique<Node>();
  node->kind = Node::Kind::widget;
  node->place = place;
  node->widget = &widget;
  // Starts from where the widget stands now, so only a later move onto or off the canvas is told.
  node->told_showing = on_canvas(widget);
  _by_widget[&widget] = node.get();
  _nodes.push_back(std::move(node));
  _sorted = false;
}

void ReadingOrder::rename(ItemId id, const std::string& name) {
  if (Node* node = node_of(id)) {
    node->name = to_qstring(name);
    // From here on a text item reads as its given name, and text_changed() no longer queues it.
    // Other items read as `name` anyway.
    node->renamed = node->is_text;
    changed(*node);
  }
}

void ReadingOrder::text_changed(ItemId id) {
  Node* node = node_of(id);
  if (node && node->is_text && !node->renamed) {
    changed(*node);
  }
}

void ReadingOrder::widget_moved(const QWidget& widget) {
  if (Node* node = node_of(widget)) {
    changed(*node);
  }
}

void ReadingOrder::forget(ItemId id) {
  Node* node = node_of(id);
  if (!node) {
    return;
  }
  _by_item.erase(id);
  // Both queues hold plain pointers, so the node has to leave them before it is destroyed, or
  // tell_changes() would follow a dangling one.
  std::erase(_changed, node);
  // Nothing erased from `_created` means its creation is no longer waiting to be told. A node
  // still waiting there goes without a word.
  const bool told = std::erase(_created, node) == 0;
  // Without an interface id no reader holds this node, and interface_of() would make an interface
  // just to announce its end.
  if (told && node->interface_id != 0 && QAccessible::isActive()) {
    QAccessibleEvent destroyed(interface_of(*node), QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&destroyed);
  }
  // Destroys the node, and its destructor deletes the interface, so this must follow the event
  // above.
  std::erase_if(_nodes, [node](const auto& held) { return held.get() == node; });
  // `_top` and `_grouped` may still hold the freed pointer; they are rebuilt by sort() before they
  // are read again.
  _sorted = false;
}

void ReadingOrder::create_list(int place, const std::string& name, const QRectF& area,
                               std::size_t rows) {
  if (_list) {
    return;
  }
  auto list = std::make_unique<Node>();
  list->kind = Node::Kind::list;
  list->place = place;
  list->name = list->told_name = to_qstring(name);
  list->area = area;
  // The ReadingList keeps a reference to this node, which `_nodes` owns from the next line on.
  // Moving the unique_ptr leaves the node at its address.
  _list = std::make_unique<ReadingList>(*list, rows);
  _nodes.push_back(std::move(list));
  _sorted = false;
}

void ReadingOrder::prepend_line(const std::string& line, std::size_t kept) {
  if (!_list) {
    return;
  }
  auto [added, gone] = _list->prepend(to_qstring(line), kept);
  if (added) {
    _created.push_back(added);
  }
  // A line that came and went between two tellings is never mentioned.
  for (std::unique_ptr<Node>& oldest : gone) {
    // An erased entry was still waiting to be announced, so the line is simply freed with `gone`.
    // Otherwise it moves to `_leaving`, which keeps it alive until its end has been told.
    if (std::erase(_created, oldest.get()) == 0) {
      _leaving.push_back(std::move(oldest));
    }
  }
}

void ReadingOrder::changed(Node& node) {
  if (std::find(_changed.begin(), _changed.end(), &node) == _changed.end()) {
    _changed.push_back(&node);
  }
}

void ReadingOrder::tell_changes() {
  const bool listening = QAccessible::isActive();
  // Each queue is emptied before its loop runs, so a change queued while a reader answers an event
  // waits for the next call instead of altering the vector being walked. The nodes taken from
  // `_leaving` live until this loop is over. The queues are emptied even when nobody listens, so
  // they don't pile up.
  for (const auto& node : std::exchange(_leaving, {})) {
    if (listening && node->interface_id != 0) {
      QAccessibleEvent destroyed(interface_of(*node), QAccessible::ObjectDestroyed);
      QAccessible::updateAccessibility(&destroyed);
    }
  }
  for (Node* node : std::exchange(_created, {})) {
    if (listening) {
      QAccessibleEvent created(interface_of(*node), QAccessible::ObjectCreated);
      QAccessible::updateAccessibility(&created);
    }
  }
  for (Node* node : std::exchange(_changed, {})) {
    tell(*node);
  }
}

void ReadingOrder::tell(Node& node) {
  const bool listening = QAccessible::isActive();
  if (node.kind == Node::Kind::widget) {
    const bool showing = node.widget && on_canvas(*node.widget);
    // The QPointer is null once the widget has been destroyed, and then there is nothing left to
    // send an event about.
    if (showing != node.told_showing && listening && node.widget) {
      QAccessibleEvent event(node.widget.data(),
                             showing ? QAccessible::ObjectShow : QAccessible::ObjectHide);
      QAccessible::updateAccessibility(&event);
    }
    node.told_showing = showing;
    return;
  }
  const QString name = name_of(node);
  if (name != node.told_name) {
    if (listening) {
      QAccessibleInterface* changed = interface_of(node);
      if (node.is_text) {
        // The whole text is reported as replaced from position 0, old against new, and the change
        // of name follows as an event of its own.
        QAccessibleTextUpdateEvent text(changed, 0, node.told_name, name);
        QAccessible::updateAccessibility(&text);
      }
      QAccessibleEvent renamed(changed, QAccessible::NameChanged);
      QAccessible::updateAccessibility(&renamed);
    }
    // Kept up to date even when nobody listens, so a reader that starts later is not told of
    // changes from before.
    node.told_name = name;
  }
}

ReadingOrder::Node* ReadingOrder::group_of(int place) const {
  return found_in(_groups, place);
}

ReadingOrder::Node* ReadingOrder::node_of(ItemId id) const {
  return found_in(_by_item, id);
}

ReadingOrder::Node* ReadingOrder::node_of(const QWidget& widget) const {
  return found_in(_by_widget, &widget);
}

void ReadingOrder::sort() const {
  if (_sorted) {
    return;
  }
  std::vector<Node*> ordered;
  for (const auto& node : _nodes) {
    ordered.push_back(node.get());
  }
  // Stable, so things at the same place keep the order they were added in: A at 2, B at 1 and C at
  // 2 read as B, A, C.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Node* a, const Node* b) { return a->place < b->place; });
  _top.clear();
  _grouped.clear();
  for (Node* node : ordered) {
    // A node goes under the group of its own place if there is one, and otherwise stands directly
    // in the view. Groups stay at the top, as each would otherwise be filed under itself.
    if (node->kind != Node::Kind::group && group_of(node->place)) {
      _grouped[node->place].push_back(node);
    } else {
      _top.push_back(node);
    }
  }
  _sorted = true;
}

const std::vector<ReadingOrder::Node*>& ReadingOrder::children_of(const Node& node) const {
  // Lines are owned by the ReadingList and are not in `_nodes`, so sort() knows nothing of them.
  if (node.kind == Node::Kind::list && _list) {
    return _list->lines();
  }
  if (node.kind != Node::Kind::group) {
    return kNoChildren;
  }
  sort();
  const auto found = _grouped.find(node.place);
  return found == _grouped.end() ? kNoChildren : found->second;
}

QAccessibleInterface* ReadingOrder::interface_of(Node& node) {
  // A placed widget answers with its own interface, so its node never gets an interface id. Other
  // nodes get one through node_interface().
  if (node.kind == Node::Kind::widget) {
    return node.widget ? QAccessible::queryAccessibleInterface(node.widget.data()) : nullptr;
  }
  return node_interface(*this, node);
}

QAccessibleInterface* ReadingOrder::parent_of(const Node& node) {
  // Must come before the lookup by place: a line's place is never set and stays 0, so it would be
  // taken for a child of whatever group stands at place 0.
  if (node.kind == Node::Kind::line && _list) {
    return interface_of(_list->node());
  }
  // A group is left out because group_of() would find the group itself and make it its own parent.
  if (node.kind != Node::Kind::group) {
    if (Node* group = group_of(node.place)) {
      return interface_of(*group);
    }
  }
  return QAccessible::queryAccessibleInterface(&_view);
}

QString ReadingOrder::name_of(const Node& node) const {
  // The text is fetched anew on each call, which is how tell() can compare it with told_name.
  if (node.kind == Node::Kind::item && node.is_text && !node.renamed) {
    return spoken(to_qstring(_text_of(node.id)));
  }
  return node.name;
}

QRect ReadingOrder::screen_rect(const Node& node) const {
  switch (node.kind) {
    case Node::Kind::item:
      // The scene owns the item and the node only points at it, so forget() has to be called
      // before the item is deleted.
      return on_screen(_view, node.item->sceneBoundingRect());
    case Node::Kind::widget:
      return node.widget && node.widget->graphicsProxyWidget()
                 ? on_screen(_view, node.widget->graphicsProxyWidget()->sceneBoundingRect())
                 : QRect();
    case Node::Kind::list:
      return on_screen(_view, node.area);
    case Node::Kind::line: {
      const QRectF row = _list ? _list->row_of(node) : QRectF();
      return row.isEmpty() ? QRect() : on_screen(_view, row);
    }
    case Node::Kind::group:
      break;
    case Node::Kind::notice_bar:
    case Node::Kind::notice:
    case Node::Kind::notice_text:
      return {};
  }
  QRect united;
  // A group has no area of its own and covers its children: two of 20 by 20 at x 10 and x 50 on
  // the same height give one of 60 by 20. Without children the rectangle stays empty.
  for (const Node* child : children_of(node)) {
    united |= screen_rect(*child);
  }
  return united;
}

}  // namespace tollmark::toolkit
