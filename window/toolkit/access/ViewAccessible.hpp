#pragma once

// Private to the toolkit layer's accessibility bridge.

#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

#include "window/toolkit/access/ReadingOrder.hpp"

namespace tollmark::toolkit {

class ViewAccessible final : public QAccessibleWidget {
 public:
  ViewAccessible(QGraphicsView* view, ReadingOrder& reading)
      : QAccessibleWidget(view, QAccessible::Canvas), _view(view), _reading(reading) {}

  int childCount() const override { return static_cast<int>(_reading.children(nullptr).size()); }
  QAccessibleInterface* child(int index) const override {
    return _reading.child_among(_reading.children(nullptr), index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return _reading.index_among(_reading.children(nullptr), child);
  }
  QAccessibleInterface* focusChild() const override {
    const QGraphicsScene* scene = _view->scene();
    const auto* proxy = scene ? dynamic_cast<QGraphicsProxyWidget*>(scene->focusItem()) : nullptr;
    if (!proxy || !proxy->widget() || !_view->hasFocus()) {
      return nullptr;
    }
    return QAccessible::queryAccessibleInterface(proxy->widget());
  }
  // While a control on the canvas has the keyboard, that control is what a
  // reader names as focused, not the canvas around it.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (focusChild()) {
      state.focused = false;
    }
    return state;
  }

 private:
  QGraphicsView* _view;
  ReadingOrder& _reading;
};

}  // namespace tollmark::toolkit
