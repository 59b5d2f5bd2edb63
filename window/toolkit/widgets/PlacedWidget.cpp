#include "window/toolkit/widgets/PlacedWidget.hpp"

#include <QGraphicsScene>
#include <QWidget>

#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"

namespace tollmark::toolkit {

namespace {
// Widgets stack above every item, whatever ids the items reach.
constexpr double kWidgetZ = 1e18;
}  // namespace

PlacedWidget::PlacedWidget(QGraphicsProxyWidget* proxy, double canvas_width)
    : _proxy(proxy), _canvas_width(canvas_width), _focus_policy(proxy->widget()->focusPolicy()) {
  _proxy->setZValue(kWidgetZ);
  place(0, 0);
}

bool PlacedWidget::on_canvas() const {
  return _position.x < _canvas_width;
}

bool PlacedWidget::has_keyboard() const {
  // The scene's focus item, whether or not the window is active just now.
  const QGraphicsScene* scene = _proxy->scene();
  return scene && scene->focusItem() == _proxy;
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
  } else {
    // A press on it that has not been released yet (the die pressed with
    // the mouse) would otherwise keep every click of the move for it.
    if (_proxy->scene() && _proxy->scene()->mouseGrabberItem() == _proxy) {
      _proxy->ungrabMouse();
    }
    if (!has_keyboard()) {
      leave_tab_chain(*widget);
    }
  }
  if (ReadingHost* host = host_showing(*widget)) {
    host->reading().widget_moved(*widget);
  }
}

void leave_tab_chain(QWidget& widget) {
  const auto* placed = dynamic_cast<const PlacedOnCanvas*>(&widget);
  if (placed && placed->on_canvas()) {
    return;
  }
  widget.setFocusPolicy(Qt::NoFocus);
  if (QGraphicsProxyWidget* proxy = widget.graphicsProxyWidget()) {
    proxy->setFocusPolicy(Qt::NoFocus);
  }
}

bool PlacedWidget::take_keyboard_from(const PlacedWidget& from) {
  QGraphicsScene* scene = _proxy->scene();
  if (!on_canvas() || !scene || (scene->focusItem() && scene->focusItem() != from._proxy)) {
    return false;
  }
  // The widget inside too: Tab moves on from the widget that has focus within
  // the proxy, and would otherwise only find this one.
  _proxy->setFocus(Qt::OtherFocusReason);
  _proxy->widget()->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace tollmark::toolkit
