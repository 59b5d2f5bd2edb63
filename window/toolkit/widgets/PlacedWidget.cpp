// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/widgets/PlacedWidget.hpp"

#include <QAccessible>
#include <QGraphicsScene>
#include <QWidget>

#include <utility>

#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"

namespace tollmark::toolkit {

namespace {

// Widgets stack above every item, whatever ids the items reach.
constexpr double kWidgetZ = 1e18;

// While it lives, the keyboard moves without a reader being told: focus
// events are dropped, and every other event goes where it would have gone.
class QuietFocus {
 public:
  QuietFocus() : _outermost(!_quiet) {
    if (_outermost) {
      _quiet = true;
      _outer = QAccessible::installUpdateHandler(&pass_on);
    }
  }
  ~QuietFocus() {
    if (_outermost) {
      QAccessible::installUpdateHandler(_outer);
      _outer = nullptr;
      _quiet = false;
    }
  }
  QuietFocus(const QuietFocus&) = delete;
  QuietFocus& operator=(const QuietFocus&) = delete;

 private:
  static void pass_on(QAccessibleEvent* event) {
    if (event->type() == QAccessible::Focus) {
      return;
    }
    if (_outer) {
      _outer(event);
      return;
    }
    // Qt reaches the platform's bridge only while no handler is installed.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&pass_on);
  }

  static inline bool _quiet = false;
  static inline QAccessible::UpdateHandler _outer = nullptr;
  bool _outermost;
};

// The widget inside the proxy too: Tab moves on from the widget that has
// focus within the proxy, and would otherwise only find this one.
void give_keyboard(QGraphicsProxyWidget& proxy) {
  proxy.setFocus(Qt::OtherFocusReason);
  proxy.widget()->setFocus(Qt::OtherFocusReason);
}

}  // namespace

PlacedWidget::PlacedWidget(QGraphicsProxyWidget* proxy, double canvas_width)
    : _proxy(proxy), _canvas_width(canvas_width), _focus_policy(proxy->widget()->focusPolicy()) {
  _proxy->setZValue(kWidgetZ);
  if (QGraphicsScene* scene = _proxy->scene()) {
    _focus_watch = QObject::connect(scene, &QGraphicsScene::focusItemChanged, _proxy,
                                    [this](QGraphicsItem* now) {
                                      if (now) {
                                        _keyboard_away = false;
                                      }
                                    });
  }
  place(0, 0);
}

PlacedWidget::~PlacedWidget() {
  QObject::disconnect(_focus_watch);
}

bool PlacedWidget::on_canvas() const {
  return _position.x < _canvas_width;
}

bool PlacedWidget::has_keyboard() const {
  // The scene's focus item, whether or not the window is active just now.
  const QGraphicsScene* scene = _proxy->scene();
  return scene && scene->focusItem() == _proxy;
}

bool PlacedWidget::holds_keyboard() const {
  return has_keyboard() || _keyboard_away;
}

void PlacedWidget::place(double x, double y) {
  _position = {x, y};
  _proxy->setPos(x, y);
  QWidget* widget = _proxy->widget();
  const bool shown = on_canvas();
  if (auto* placed = dynamic_cast<PlacedOnCanvas*>(widget)) {
    placed->set_on_canvas(shown);
  }
  if (shown) {
    widget->setFocusPolicy(_focus_policy);
    _proxy->setFocusPolicy(_focus_policy);
    come_back_with_keyboard();
  } else {
    // A press on it that has not been released yet (the die pressed with
    // the mouse) would otherwise keep every click of the move for it.
    if (_proxy->scene() && _proxy->scene()->mouseGrabberItem() == _proxy) {
      _proxy->ungrabMouse();
    }
    // The keyboard first: taking the policy from the item that has it would
    // move the keyboard too, and not quietly.
    leave_with_keyboard();
    widget->setFocusPolicy(Qt::NoFocus);
    _proxy->setFocusPolicy(Qt::NoFocus);
  }
  if (ReadingHost* host = host_showing(*widget)) {
    host->reading().widget_moved(*widget);
  }
}

void PlacedWidget::leave_with_keyboard() {
  if (!has_keyboard()) {
    return;
  }
  // Quiet as it is: Qt tells a reader only where focus arrives, and the
  // canvas had it all along.
  _proxy->scene()->setFocusItem(nullptr, Qt::OtherFocusReason);
  _keyboard_away = true;
}

void PlacedWidget::come_back_with_keyboard() {
  const QGraphicsScene* scene = _proxy->scene();
  if (!std::exchange(_keyboard_away, false) || !scene || scene->focusItem()) {
    return;
  }
  // A reader never heard the keyboard leave, so it is not told of its return.
  const QuietFocus quiet;
  give_keyboard(*_proxy);
}

bool PlacedWidget::take_keyboard_from(PlacedWidget& from) {
  if (!on_canvas() || !_proxy->scene() || !from.holds_keyboard()) {
    return false;
  }
  from._keyboard_away = false;
  give_keyboard(*_proxy);
  return true;
}

}  // namespace tollmark::toolkit
