// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer's accessibility bridge.

#include <QAccessible>
#include <QWidget>
#include <QWindow>

#include "window/toolkit/access/ReadOnlyText.hpp"
#include "window/toolkit/access/ReadingNode.hpp"

namespace tollmark::toolkit {

// A group, a text item, a shape, a line or a notice: no QObject of its own.
class NodeAccessible final : public QAccessibleInterface, public ReadOnlyText {
 public:
  // Keeps references only, so names, rectangles and children are asked of the tree at each call
  // and follow its changes. Tree and node must both outlive this object, since isValid() never
  // turns false.
  NodeAccessible(NodeTree& tree, ReadingNode& node) : _tree(tree), _node(node) {}

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return _tree.host_widget().window()->windowHandle(); }
  // Looks one level down, and the first child in order wins where rectangles overlap. Null means
  // that no child is at the point.
  QAccessibleInterface* childAt(int x, int y) const override {
    for (ReadingNode* child : _tree.children_of(_node)) {
      QAccessibleInterface* found = _tree.interface_of(*child);
      if (found && found->rect().contains(x, y)) {
        return found;
      }
    }
    return nullptr;
  }
  QAccessibleInterface* parent() const override { return _tree.parent_of(_node); }
  QAccessibleInterface* child(int index) const override {
    return _tree.child_among(_tree.children_of(_node), index);
  }
  int childCount() const override { return static_cast<int>(_tree.children_of(_node).size()); }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return _tree.index_among(_tree.children_of(_node), child);
  }
  // Only the name is answered; a description, value or other kind of text comes back empty.
  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return _tree.name_of(_node);
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return _tree.screen_rect(_node); }
  QAccessible::Role role() const override {
    switch (_node.kind) {
      case ReadingNode::Kind::group:
        return QAccessible::Grouping;
      case ReadingNode::Kind::list:
        return QAccessible::List;
      case ReadingNode::Kind::line:
        return QAccessible::ListItem;
      case ReadingNode::Kind::notice_bar:
        return QAccessible::StatusBar;
      case ReadingNode::Kind::notice:
        return QAccessible::Notification;
      case ReadingNode::Kind::notice_text:
        return QAccessible::StaticText;
      // These kinds have no fixed role: they leave the switch, and is_text decides below.
      case ReadingNode::Kind::item:
      case ReadingNode::Kind::widget:
        break;
    }
    return _node.is_text ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    // Visibility is taken from the host widget, so a node counts as invisible and offscreen
    // whenever its host is hidden.
    const bool shown = _tree.host_widget().isVisible();
    state.invisible = !shown;
    state.offscreen = !shown;
    state.readOnly = _node.is_text;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && _node.is_text) {
      // The caller gets a bare void* and treats it as the text interface. With several base
      // classes that part may lie at another address than the object itself, so the cast must come
      // before the type is lost.
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return nullptr;
  }
  // The same string as the accessible name, so that reading by name and reading through the text
  // interface agree.
  QString plain_text() const override { return _tree.name_of(_node); }

 private:
  NodeTree& _tree;
  ReadingNode& _node;
};

// The interface of a node without a widget of its own, made the first time a
// reader asks: the accessibility cache owns it from then, until the node goes.
inline QAccessibleInterface* node_interface(NodeTree& tree, ReadingNode& node) {
  // An id of 0 means not registered yet. Storing the id in the node makes later calls return the
  // same interface rather than register a second one.
  if (node.interface_id == 0) {
    node.interface_id = QAccessible::registerAccessibleInterface(new NodeAccessible(tree, node));
  }
  return QAccessible::accessibleInterface(node.interface_id);
}

}  // namespace tollmark::toolkit
