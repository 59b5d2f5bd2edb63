// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer's accessibility bridge: one thing a reader
// finds that has no widget of its own, and the tree that holds it.

#include <QAccessible>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <vector>

#include "window/toolkit/ItemId.hpp"

class QGraphicsItem;

namespace tollmark::toolkit {

struct ReadingNode {
  ReadingNode() = default;
  // The interface a reader was given for it goes with it.
  ~ReadingNode() {
    if (interface_id != 0) {
      QAccessible::deleteAccessibleInterface(interface_id);
    }
  }
  ReadingNode(const ReadingNode&) = delete;
  ReadingNode& operator=(const ReadingNode&) = delete;

  enum class Kind {
    group,       // a reading place with a name, holding what is read at that place
    item,        // a canvas item
    widget,      // a button or entry placed on the canvas
    list,        // lines that nothing draws, newest first
    line,        // one of a list's lines
    notice_bar,  // where the notices stand
    notice,      // a sentence told unasked
    notice_text  // its words
  };
  Kind kind = Kind::item;
  int place = 0;
  ItemId id = 0;
  QGraphicsItem* item = nullptr;  // owned by the scene
  bool is_text = false;
  QPointer<QWidget> widget;
  QString name;                      // a group's, a shape's, a line's; a text item reads its text
  bool renamed = false;              // a text item that reads as `name` instead
  QRectF area;                       // a list's, on the canvas
  QAccessible::Id interface_id = 0;  // once a reader has asked for it

  // What a reader was last told of it, so that it is told only of changes.
  QString told_name;
  bool told_showing = true;
};

// Whoever holds a node answers for where it stands and what it reads as.
class NodeTree {
 public:
  virtual ~NodeTree() = default;
  virtual QAccessibleInterface* parent_of(const ReadingNode& node) = 0;
  virtual const std::vector<ReadingNode*>& children_of(const ReadingNode& node) const = 0;
  virtual QAccessibleInterface* interface_of(ReadingNode& node) = 0;
  virtual QString name_of(const ReadingNode& node) const = 0;
  // Where it shows on the screen: the canvas's scale and place applied.
  virtual QRect screen_rect(const ReadingNode& node) const = 0;
  // The widget whose window holds it, and whose showing it follows.
  virtual QWidget& host_widget() const = 0;

  // For the interfaces of whatever holds a list of nodes.
  QAccessibleInterface* child_among(const std::vector<ReadingNode*>& children, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < children.size()
               ? interface_of(*children[static_cast<std::size_t>(index)])
               : nullptr;
  }
  int index_among(const std::vector<ReadingNode*>& children, const QAccessibleInterface* child) {
    for (std::size_t i = 0; i < children.size(); ++i) {
      if (interface_of(*children[i]) == child) {
        return static_cast<int>(i);
      }
    }
    return -1;
  }
};

}  // namespace tollmark::toolkit
