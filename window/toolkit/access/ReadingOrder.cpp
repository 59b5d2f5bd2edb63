#include "window/toolkit/access/ReadingOrder.hpp"

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include <algorithm>

#include "window/toolkit/QtText.hpp"
#include "window/toolkit/access/NodeAccessible.hpp"

namespace tollmark::toolkit {

namespace {

// A text of several lines reads as one line, its lines in a list: a reader
// speaks a raw line break as a word of its own, or not at all.
QString spoken(QString text) {
  while (text.endsWith(u'\n')) {
    text.chop(1);
  }
  return text.replace(u'\n', QStringLiteral(", "));
}

}  // namespace

QRect on_screen(const QGraphicsView& view, const QRectF& scene_rect) {
  const QRect shown = view.mapFromScene(scene_rect).boundingRect();
  return shown.translated(view.viewport()->mapToGlobal(QPoint(0, 0)));
}

ReadingOrder::ReadingOrder(QGraphicsView& view, std::function<std::string(ItemId)> text_of)
    : _view(view), _text_of(std::move(text_of)) {
  _news_bar.kind = Node::Kind::news_bar;
  // Focus needs no help from here: the widget inside the proxy announces it
  // as it takes the keyboard, and a second announcement of the same widget
  // makes a reader drop the first as a repeat.
}

ReadingOrder::~ReadingOrder() {
  for (const auto& node : _news) {
    if (node->interface_id != 0) {
      QAccessible::deleteAccessibleInterface(node->interface_id);
    }
  }
  if (_news_bar.interface_id != 0) {
    QAccessible::deleteAccessibleInterface(_news_bar.interface_id);
  }
  for (const auto& node : _nodes) {
    if (node->interface_id != 0) {
      QAccessible::deleteAccessibleInterface(node->interface_id);
    }
  }
}

void ReadingOrder::name_place(int place, const std::string& name) {
  if (Node* group = group_of(place)) {
    group->name = to_qstring(name);
    return;
  }
  auto group = std::make_unique<Node>();
  group->kind = Node::Kind::group;
  group->place = place;
  group->name = to_qstring(name);
  _groups[place] = group.get();
  _nodes.push_back(std::move(group));
  _sorted = false;
}

void ReadingOrder::add_item(ItemId id, QGraphicsItem* item, const QGraphicsItem* group,
                            bool is_text, int place, const std::string& name) {
  if (_by_item.count(id) != 0) {
    return;
  }
  auto node = std::make_unique<Node>();
  node->place = place;
  node->id = id;
  node->item = item;
  node->group = group;
  node->is_text = is_text;
  node->name = to_qstring(name);
  _by_item[id] = node.get();
  _nodes.push_back(std::move(node));
  _sorted = false;
  // Added during play, such as a new player's token: a reader that has read
  // the tree already learns of it.
  if (QAccessible::isActive()) {
    QAccessibleEvent created(interface_of(*_nodes.back()), QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
  }
}

void ReadingOrder::add_widget(QWidget& widget, int place) {
  if (node_of(widget)) {
    return;
  }
  auto node = std::make_unique<Node>();
  node->kind = Node::Kind::widget;
  node->place = place;
  node->widget = &widget;
  _by_widget[&widget] = node.get();
  _nodes.push_back(std::move(node));
  _sorted = false;
}

void ReadingOrder::describe(ItemId id, const std::string& description) {
  const auto found = _by_item.find(id);
  if (found == _by_item.end()) {
    return;
  }
  Node& node = *found->second;
  const QString now = to_qstring(description);
  if (node.description == now) {
    return;
  }
  node.description = now;
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(interface_of(node), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void ReadingOrder::rename(ItemId id, const std::string& name) {
  const auto found = _by_item.find(id);
  if (found == _by_item.end()) {
    return;
  }
  Node& node = *found->second;
  const QString now = to_qstring(name);
  if (node.renamed == node.is_text && node.name == now) {
    return;
  }
  const QString before = name_of(node);
  node.name = now;
  node.renamed = node.is_text;
  if (!QAccessible::isActive()) {
    return;
  }
  QAccessibleInterface* changed = interface_of(node);
  if (node.is_text) {
    QAccessibleTextUpdateEvent text(changed, 0, before, now);
    QAccessible::updateAccessibility(&text);
  }
  QAccessibleEvent event(changed, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void ReadingOrder::text_changed(ItemId id, const std::string& before, const std::string& after) {
  if (!QAccessible::isActive()) {
    return;  // nobody listening: not even the interface is made
  }
  const auto found = _by_item.find(id);
  if (found == _by_item.end() || !found->second->is_text || found->second->renamed) {
    return;
  }
  QAccessibleInterface* changed = interface_of(*found->second);
  QAccessibleTextUpdateEvent text(changed, 0, spoken(to_qstring(before)),
                                  spoken(to_qstring(after)));
  QAccessible::updateAccessibility(&text);
  QAccessibleEvent name(changed, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
}

void ReadingOrder::forget(ItemId id) {
  const auto found = _by_item.find(id);
  if (found == _by_item.end()) {
    return;
  }
  Node* node = found->second;
  _by_item.erase(found);
  if (node->interface_id != 0 && QAccessible::isActive()) {
    QAccessibleEvent destroyed(interface_of(*node), QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&destroyed);
  }
  if (node->interface_id != 0) {
    QAccessible::deleteAccessibleInterface(node->interface_id);
  }
  std::erase_if(_nodes, [node](const auto& held) { return held.get() == node; });
  _sorted = false;
}

void ReadingOrder::announce(const std::string& sentence) {
  if (!QAccessible::isActive()) {
    return;
  }
  // Enough that a reader busy with the last few still finds them.
  constexpr std::size_t kKept = 16;
  while (_news.size() >= kKept) {
    if (_news.front()->interface_id != 0) {
      QAccessible::deleteAccessibleInterface(_news.front()->interface_id);
    }
    _news.pop_front();
  }
  auto node = std::make_unique<Node>();
  node->kind = Node::Kind::news;
  node->name = to_qstring(sentence);
  _news.push_back(std::move(node));
  QAccessibleEvent shown(interface_of(*_news.back()), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

ReadingOrder::Node* ReadingOrder::group_of(int place) const {
  const auto found = _groups.find(place);
  return found == _groups.end() ? nullptr : found->second;
}

void ReadingOrder::sort() const {
  if (_sorted) {
    return;
  }
  std::vector<Node*> ordered;
  for (const auto& node : _nodes) {
    ordered.push_back(node.get());
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Node* a, const Node* b) { return a->place < b->place; });
  _top.clear();
  _grouped.clear();
  for (Node* node : ordered) {
    if (node->kind != Node::Kind::group && group_of(node->place)) {
      _grouped[node->place].push_back(node);
    } else {
      _top.push_back(node);
    }
  }
  _sorted = true;
}

const std::vector<ReadingOrder::Node*>& ReadingOrder::children(const Node* group) const {
  sort();
  if (!group) {
    return _top;
  }
  static const std::vector<Node*> kNone;
  const auto found = _grouped.find(group->place);
  return found == _grouped.end() ? kNone : found->second;
}

QAccessibleInterface* ReadingOrder::interface_of(Node& node) {
  if (node.kind == Node::Kind::widget) {
    return node.widget ? QAccessible::queryAccessibleInterface(node.widget.data()) : nullptr;
  }
  if (node.interface_id == 0) {
    // The accessibility cache owns it from here; it is deleted with the node.
    node.interface_id = QAccessible::registerAccessibleInterface(new NodeAccessible(*this, node));
  }
  return QAccessible::accessibleInterface(node.interface_id);
}

QAccessibleInterface* ReadingOrder::child_interface(const Node* group, int index) {
  const std::vector<Node*>& list = children(group);
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    return nullptr;
  }
  return interface_of(*list[static_cast<std::size_t>(index)]);
}

int ReadingOrder::index_of(const Node* group, const QAccessibleInterface* child) {
  const std::vector<Node*>& list = children(group);
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (interface_of(*list[i]) == child) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

QAccessibleInterface* ReadingOrder::parent_interface(const Node& node) {
  if (node.kind == Node::Kind::news) {
    return interface_of(_news_bar);
  }
  if (node.kind == Node::Kind::item || node.kind == Node::Kind::widget) {
    if (Node* group = group_of(node.place)) {
      return interface_of(*group);
    }
  }
  return QAccessible::queryAccessibleInterface(&_view);
}

ReadingOrder::Node* ReadingOrder::node_of(const QWidget& widget) const {
  const auto found = _by_widget.find(&widget);
  return found == _by_widget.end() ? nullptr : found->second;
}

QString ReadingOrder::name_of(const Node& node) const {
  if (node.kind == Node::Kind::item && node.is_text && !node.renamed) {
    return spoken(to_qstring(_text_of(node.id)));
  }
  return node.name;
}

QRect ReadingOrder::screen_rect(const Node& node) const {
  switch (node.kind) {
    case Node::Kind::item:
      return on_screen(_view, node.group
                                  ? node.item->sceneBoundingRect().translated(node.group->pos())
                                  : node.item->sceneBoundingRect());
    case Node::Kind::widget:
      return node.widget && node.widget->graphicsProxyWidget()
                 ? on_screen(_view, node.widget->graphicsProxyWidget()->sceneBoundingRect())
                 : QRect();
    case Node::Kind::news:
    case Node::Kind::news_bar:
      return {};
    case Node::Kind::group:
      break;
  }
  QRect united;
  for (const Node* child : children(&node)) {
    united |= screen_rect(*child);
  }
  return united;
}

}  // namespace tollmark::toolkit
