#pragma once

// Private to the toolkit layer: a widget shown on the canvas.

#include <QGraphicsProxyWidget>

#include "window/toolkit/Canvas.hpp"

namespace tollmark::toolkit {

// A widget on the canvas. Placing it at or beyond the right edge hides it and
// takes it out of the focus chain, so neither mouse nor keyboard reach it.
class PlacedWidget {
 public:
  PlacedWidget(QGraphicsProxyWidget* proxy, double canvas_width);
  void place(double x, double y);
  Point position() const { return _position; }
  QGraphicsProxyWidget& proxy() const { return *_proxy; }
  // Hidden while it had the keyboard, which has not come back since.
  bool took_keyboard() const { return _had_focus; }
  void forget_keyboard() { _had_focus = false; }
  // Takes the keyboard while shown, when nothing else on the canvas has it.
  bool take_keyboard();

 private:
  QGraphicsProxyWidget* _proxy;
  double _canvas_width;
  Qt::FocusPolicy _focus_policy;
  Point _position;
  // Whether it had the keyboard when it was last put off the canvas, so that
  // the keyboard comes back with it.
  bool _had_focus = false;
};

}  // namespace tollmark::toolkit
