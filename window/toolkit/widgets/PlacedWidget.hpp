// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: a widget shown on the canvas.

#include <QGraphicsProxyWidget>
#include <QMetaObject>

#include "window/toolkit/Canvas.hpp"

namespace tollmark::toolkit {

// A widget on the canvas. Placing it at or beyond the right edge hides it:
// out of sight, and out of reach of mouse, Tab and a reader's actions alike.
// If it has the keyboard then, the canvas around it holds the keyboard
// meanwhile, as a desktop does for a control that goes away; back on the
// canvas, it has the keyboard again, unless something else took it in
// between, so that the player finds the keyboard where they left it. Both
// moves are quiet: the widget goes when a move begins, which a reader is then
// telling, and a focus event would cut that short.
class PlacedWidget {
 public:
  PlacedWidget(QGraphicsProxyWidget* proxy, double canvas_width);
  ~PlacedWidget();
  PlacedWidget(const PlacedWidget&) = delete;
  PlacedWidget& operator=(const PlacedWidget&) = delete;

  void place(double x, double y);
  Point position() const { return _position; }
  bool on_canvas() const;
  QGraphicsProxyWidget& proxy() const { return *_proxy; }
  // Whether it has the keyboard, or went off the canvas with it and nothing
  // has taken it since.
  bool holds_keyboard() const;
  // Takes the keyboard while shown, when `from` holds it; a reader hears it
  // arrive, as for any move of the keyboard the player is to follow.
  bool take_keyboard_from(PlacedWidget& from);

 private:
  bool has_keyboard() const;
  void leave_with_keyboard();
  void come_back_with_keyboard();

  QGraphicsProxyWidget* _proxy;
  double _canvas_width;
  Qt::FocusPolicy _focus_policy;
  Point _position;
  bool _keyboard_away = false;
  // Anything taking the keyboard on the canvas ends a claim to it.
  QMetaObject::Connection _focus_watch;
};

}  // namespace tollmark::toolkit
