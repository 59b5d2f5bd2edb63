// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: what the desktop's accessibility interface,
// and so a screen reader, finds on the canvas. The view stands in the window's
// accessible tree with the readable items, the placed widgets and a list of
// lines as its children, in reading order, instead of the scene's stacking
// order; a widget placed on the canvas answers the view as its parent rather
// than standing alone outside the window.

#include <QAccessible>
#include <QGraphicsView>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "window/toolkit/ItemId.hpp"
#include "window/toolkit/access/ReadingList.hpp"
#include "window/toolkit/access/ReadingNode.hpp"

class QGraphicsItem;
class QRectF;

namespace tollmark::toolkit {

class ReadingOrder final : public NodeTree {
 public:
  using Node = ReadingNode;

  ReadingOrder(QGraphicsView& view, std::function<std::string(ItemId)> text_of);
  ReadingOrder(const ReadingOrder&) = delete;
  ReadingOrder& operator=(const ReadingOrder&) = delete;

  void name_place(int place, const std::string& name);
  void add_item(ItemId id, QGraphicsItem* item, bool is_text, int place, const std::string& name);
  void add_widget(QWidget& widget, int place);
  void rename(ItemId id, const std::string& name);
  // A text item's text changed.
  void text_changed(ItemId id);
  // A placed widget came onto the canvas or left it.
  void widget_moved(const QWidget& widget);
  void forget(ItemId id);
  // Lines that nothing draws, read at `place` under `name` as if shown in
  // `area` of the canvas, newest first; at most `kept` of them.
  void create_list(int place, const std::string& name, const QRectF& area, std::size_t rows);
  void prepend_line(const std::string& line, std::size_t kept);

  // Changes reach a reader only from here, each thing once however often it
  // changed since. A reader caches what it has read and each change costs
  // it a round of questions, so a run of moves is told as its outcome.
  void tell_changes();

  // For the accessible interfaces.
  QGraphicsView& view() const { return _view; }
  // What the view itself holds, in reading order.
  const std::vector<Node*>& top_level() const {
    sort();
    return _top;
  }
  Node* node_of(const QWidget& widget) const;

  QAccessibleInterface* parent_of(const Node& node) override;
  const std::vector<Node*>& children_of(const Node& node) const override;
  QAccessibleInterface* interface_of(Node& node) override;
  QString name_of(const Node& node) const override;
  QRect screen_rect(const Node& node) const override;
  QWidget& host_widget() const override { return _view; }

 private:
  Node* group_of(int place) const;
  Node* node_of(ItemId id) const;
  void sort() const;
  void changed(Node& node);
  void tell(Node& node);

  QGraphicsView& _view;
  std::function<std::string(ItemId)> _text_of;
  std::vector<std::unique_ptr<Node>> _nodes;  // in the order they were added
  std::map<ItemId, Node*> _by_item;
  std::map<int, Node*> _groups;  // by place
  std::map<const QWidget*, Node*> _by_widget;
  mutable bool _sorted = false;
  mutable std::vector<Node*> _top;
  mutable std::map<int, std::vector<Node*>> _grouped;

  std::unique_ptr<ReadingList> _list;

  // Waiting for tell_changes(), in the order they changed.
  std::vector<Node*> _changed;
  std::vector<Node*> _created;
  std::vector<std::unique_ptr<Node>> _leaving;
};

// Where a part of the scene shows on the screen: the view's scale and place applied.
QRect on_screen(const QGraphicsView& view, const QRectF& scene_rect);

}  // namespace tollmark::toolkit
