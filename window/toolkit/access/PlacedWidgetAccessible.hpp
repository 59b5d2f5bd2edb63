// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer's accessibility bridge.

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>

#include "window/toolkit/access/ReadOnlyText.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"

namespace tollmark::toolkit {

// A button or entry placed on the canvas. It lives in its own proxy window, so
// left to itself it would stand outside the game's window with no place of
// its own; it answers the view (or its group) as its parent instead, and is
// showing and focusable only while placed on the canvas.
class PlacedWidgetAccessible final : public QAccessibleWidget, public ReadOnlyText {
 public:
  PlacedWidgetAccessible(QWidget* widget, QAccessible::Role role)
      : QAccessibleWidget(widget, role) {}

  QAccessibleInterface* parent() const override {
    ReadingOrder* reading = reading_order();
    ReadingOrder::Node* node = reading ? reading->node_of(*widget()) : nullptr;
    return node ? reading->parent_of(*node) : QAccessibleWidget::parent();
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QRect rect() const override {
    const ReadingOrder* reading = reading_order();
    return reading
               ? on_screen(reading->view(), widget()->graphicsProxyWidget()->sceneBoundingRect())
               : QRect();
  }
  QString text(QAccessible::Text kind) const override {
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
        return button->text();
      }
    }
    if (kind == QAccessible::Value) {
      if (const auto* edit = qobject_cast<const QLineEdit*>(widget())) {
        return edit->text();
      }
    }
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const bool shown = showing();
    state.invisible = !shown;
    state.offscreen = !shown;
    state.focusable = (widget()->focusPolicy() & Qt::TabFocus) != 0;
    // Keys go to the scene's focus item, whatever the embedded widget thinks.
    const ReadingOrder* reading = reading_order();
    const QGraphicsView* view = reading ? &reading->view() : nullptr;
    state.focused = view && view->hasFocus() && view->scene() &&
                    view->scene()->focusItem() == widget()->graphicsProxyWidget();
    if (is_entry()) {
      state.editable = true;
    }
    return state;
  }
  // Off the canvas it offers nothing: an action would do nothing there.
  QStringList actionNames() const override {
    QStringList names;
    if (!showing()) {
      return names;
    }
    if (!is_entry()) {
      names << pressAction();
    }
    if (state().focusable) {
      names << setFocusAction();
    }
    return names;
  }
  void doAction(const QString& action) override {
    if (!showing()) {
      return;  // off the canvas: out of reach
    }
    if (action == pressAction() && !is_entry()) {
      static_cast<QAbstractButton*>(widget())->click();
    } else if (action == setFocusAction()) {
      widget()->setFocus(Qt::OtherFocusReason);
    }
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && is_entry()) {
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  QString plain_text() const override { return static_cast<QLineEdit*>(widget())->text(); }
  int cursorPosition() const override {
    return static_cast<QLineEdit*>(widget())->cursorPosition();
  }
  void setCursorPosition(int position) override {
    static_cast<QLineEdit*>(widget())->setCursorPosition(position);
  }

 private:
  bool is_entry() const { return qobject_cast<const QLineEdit*>(widget()) != nullptr; }
  // Placed on the canvas of a view on screen.
  bool showing() const {
    const auto* placed = dynamic_cast<const PlacedOnCanvas*>(widget());
    const ReadingOrder* reading = reading_order();
    return widget()->graphicsProxyWidget() && placed && placed->on_canvas() && reading &&
           reading->view().isVisible();
  }
  ReadingOrder* reading_order() const {
    ReadingHost* host = host_showing(*widget());
    return host ? &host->reading() : nullptr;
  }
};

}  // namespace tollmark::toolkit
