#pragma once

// Private to the toolkit layer: a widget shown on the canvas.

#include <QGraphicsProxyWidget>

#include "window/toolkit/Canvas.hpp"

namespace tollmark::toolkit {

// A widget on the canvas. Placing it at or beyond the right edge hides it:
// out of sight, and out of reach of mouse and Tab alike. If it has the
// keyboard then, it keeps it, doing nothing with it until it is back, so that
// the player finds the keyboard where they left it and a reader hears of no
// coming and going meanwhile.
class PlacedWidget {
 public:
  PlacedWidget(QGraphicsProxyWidget* proxy, double canvas_width);
  void place(double x, double y);
  Point position() const { return _position; }
  bool on_canvas() const;
  QGraphicsProxyWidget& proxy() const { return *_proxy; }
  bool has_keyboard() const;
  // Takes the keyboard while shown, when nothing else on the canvas but
  // `from` has it.
  bool take_keyboard_from(const PlacedWidget& from);

 private:
  QGraphicsProxyWidget* _proxy;
  double _canvas_width;
  Qt::FocusPolicy _focus_policy;
  Point _position;
};

// Once a widget off the canvas no longer has the keyboard, Tab passes it by.
// (Taking the policy from a widget that has the keyboard would take the
// keyboard too.)
void leave_tab_chain(QWidget& widget);

}  // namespace tollmark::toolkit
