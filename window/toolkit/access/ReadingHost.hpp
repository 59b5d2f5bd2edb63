// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: all the accessibility bridge knows of the
// canvas. A view that carries a reading order is a host; a widget placed on
// such a view is marked, so the bridge reads it as the view's child rather
// than as a window of its own.

#include <QWidget>

namespace tollmark::toolkit {

class Notices;
class ReadingOrder;

class ReadingHost {
 public:
  virtual ~ReadingHost() = default;
  virtual ReadingOrder& reading() = 0;
  virtual Notices& notices() = 0;
};

// Known from its construction on, before any proxy holds the widget: a reader
// may ask for it while it is being set up.
class PlacedOnCanvas {
 public:
  virtual ~PlacedOnCanvas() = default;
  // Off the canvas it is out of sight and out of reach, though Qt still
  // counts it visible: a reader hears of it going and coming back only as
  // the reading order tells, once a press is over, and not in the middle of
  // the move that took it away.
  bool on_canvas() const { return _on_canvas; }
  void set_on_canvas(bool on) { _on_canvas = on; }

 private:
  bool _on_canvas = false;
};

// The host of the view that shows `widget` on its canvas, or nullptr.
ReadingHost* host_showing(const QWidget& widget);

}  // namespace tollmark::toolkit
