// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: keeping the canvas's controls in their places
// and readable under whatever widget style and palette the desktop hands us.

#include <QColor>
#include <QPalette>
#include <QPushButton>
#include <QSize>
#include <QWidget>

namespace tollmark::toolkit {

// The places on the canvas were laid out around buttons of the size Qt's own
// Fusion style gives them. Roomier styles would push a button out of its
// frame or into its neighbour, so no button grows beyond that size; a style
// with smaller buttons keeps its own.
QSize largest_button_size(const QPushButton& button);

// A control on the canvas is drawn in the inactive colours whenever the
// window is not the active one, often until it has had a click, and some
// styles, dark ones above all, dim inactive text below what stays readable on
// their buttons and fields: the controls keep their active colours. (Only
// the inactive colours are fixed here; the active ones still follow the
// application's palette.)
void keep_active_colours(QWidget& widget);

// In high contrast the control that has the keyboard is ringed, just inside
// its edge, in the colour of its own text, which its style keeps readable
// on it: a change of the control's edge as strong as its text.
class FocusRing {
 public:
  void set_shown(QWidget& widget, bool shown);
  // Call at the end of the widget's own painting.
  void paint(QWidget& widget, QPalette::ColorRole text) const;

 private:
  bool _shown = false;
};

}  // namespace tollmark::toolkit
