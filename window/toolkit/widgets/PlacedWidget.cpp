#include "window/toolkit/widgets/PlacedWidget.hpp"

#include <QGraphicsScene>
#include <QWidget>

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

void PlacedWidget::place(double x, double y) {
  _position = {x, y};
  _proxy->setPos(x, y);
  QWidget* widget = _proxy->widget();
  const bool shown = x < _canvas_width;
  if (!shown) {
    // The scene's focus item, whether or not the window is active just now.
    const QGraphicsScene* scene = _proxy->scene();
    _had_focus = _had_focus || (scene && scene->focusItem() == _proxy);
    widget->clearFocus();
    _proxy->clearFocus();
    widget->setFocusPolicy(Qt::NoFocus);
    _proxy->setFocusPolicy(Qt::NoFocus);
  }
  _proxy->setVisible(shown);
  _proxy->setEnabled(shown);
  if (shown) {
    widget->setFocusPolicy(_focus_policy);
    _proxy->setFocusPolicy(_focus_policy);
    // A keyboard player who pressed a button that then went away for a while
    // (the die during a move) finds the keyboard on it again, unless it has
    // gone elsewhere meanwhile.
    if (_had_focus) {
      take_keyboard();
    }
    _had_focus = false;
  }
}

bool PlacedWidget::take_keyboard() {
  QGraphicsScene* scene = _proxy->scene();
  if (!_proxy->isVisible() || !scene || scene->focusItem()) {
    return false;
  }
  // The widget inside too: Tab moves on from the widget that has focus within
  // the proxy, and would otherwise only find this one.
  _proxy->setFocus(Qt::OtherFocusReason);
  _proxy->widget()->setFocus(Qt::OtherFocusReason);
  return true;
}

}  // namespace tollmark::toolkit
