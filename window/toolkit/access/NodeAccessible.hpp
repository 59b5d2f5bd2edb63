#pragma once

// Private to the toolkit layer's accessibility bridge.

#include <QAccessible>
#include <QWidget>
#include <QWindow>

#include "window/toolkit/access/ReadOnlyText.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"

namespace tollmark::toolkit {

// A group, a text item or a shape of the canvas: no QObject of its own.
class NodeAccessible final : public QAccessibleInterface, public ReadOnlyText {
 public:
  NodeAccessible(ReadingOrder& reading, ReadingOrder::Node& node)
      : _reading(reading), _node(node) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return _reading.view().window()->windowHandle(); }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* child = _reading.child_interface(group(), i);
      if (child && child->rect().contains(x, y)) {
        return child;
      }
    }
    return nullptr;
  }
  QAccessibleInterface* parent() const override { return _reading.parent_interface(_node); }
  QAccessibleInterface* child(int index) const override {
    return _reading.child_interface(group(), index);
  }
  int childCount() const override {
    return group() ? static_cast<int>(_reading.children(group()).size()) : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return group() ? _reading.index_of(group(), child) : -1;
  }
  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return _reading.name_of(_node);
      case QAccessible::Description:
        return _node.description;
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return _reading.screen_rect(_node); }
  QAccessible::Role role() const override {
    if (_node.kind == ReadingOrder::Node::Kind::group) {
      return QAccessible::Grouping;
    }
    if (_node.kind == ReadingOrder::Node::Kind::news) {
      return QAccessible::Notification;
    }
    if (_node.kind == ReadingOrder::Node::Kind::news_bar) {
      return QAccessible::StatusBar;
    }
    return _node.is_text ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    const bool shown = _reading.view().isVisible();
    state.invisible = !shown;
    state.offscreen = !shown;
    state.readOnly = _node.is_text;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && _node.is_text) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return nullptr;
  }
  QString plain_text() const override { return _reading.name_of(_node); }

 private:
  const ReadingOrder::Node* group() const {
    return _node.kind == ReadingOrder::Node::Kind::group ? &_node : nullptr;
  }

  ReadingOrder& _reading;
  ReadingOrder::Node& _node;
};

}  // namespace tollmark::toolkit
