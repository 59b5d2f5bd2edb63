// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/access/CanvasAccessible.hpp"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "window/toolkit/access/PlacedWidgetAccessible.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"

namespace tollmark::toolkit {

namespace {

// The application's windows as a reader lists them, less the hidden windows
// that Qt makes for the widgets placed on a canvas: those are read as the
// canvas's own children.
class ApplicationAccessible final : public QAccessibleApplication {
 public:
  int childCount() const override { return static_cast<int>(windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QAccessibleInterface*> list = windows();
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)]
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QAccessibleInterface*> list = windows();
    const auto found = std::find(list.begin(), list.end(), child);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
  }

 private:
  std::vector<QAccessibleInterface*> windows() const {
    std::vector<QAccessibleInterface*> list;
    for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
      QAccessibleInterface* window = QAccessibleApplication::child(i);
      const auto* widget = window ? qobject_cast<const QWidget*>(window->object()) : nullptr;
      if (!widget || !widget->graphicsProxyWidget()) {
        list.push_back(window);
      }
    }
    return list;
  }
};

// The canvas as a reader finds it: what it holds, in reading order.
class ViewAccessible final : public QAccessibleWidget {
 public:
  ViewAccessible(QGraphicsView* view, ReadingOrder& reading)
      : QAccessibleWidget(view, QAccessible::Canvas), _view(view), _reading(reading) {}

  int childCount() const override { return static_cast<int>(_reading.top_level().size()); }
  QAccessibleInterface* child(int index) const override {
    return _reading.child_among(_reading.top_level(), index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return _reading.index_among(_reading.top_level(), child);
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

}  // namespace

QAccessibleInterface* canvas_accessible_factory(const QString&, QObject* object) {
  if (object && object == QCoreApplication::instance()) {
    return new ApplicationAccessible;
  }
  if (auto* host = dynamic_cast<ReadingHost*>(object)) {
    if (auto* view = qobject_cast<QGraphicsView*>(object)) {
      return new ViewAccessible(view, host->reading());
    }
  }
  if (dynamic_cast<PlacedOnCanvas*>(object)) {
    if (auto* entry = qobject_cast<QLineEdit*>(object)) {
      return new PlacedWidgetAccessible(entry, QAccessible::EditableText);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
      return new PlacedWidgetAccessible(button, QAccessible::Button);
    }
  }
  return nullptr;
}

}  // namespace tollmark::toolkit
