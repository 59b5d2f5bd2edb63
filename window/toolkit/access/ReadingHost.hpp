#pragma once

// Private to the toolkit layer: all the accessibility bridge knows of the
// canvas. A view that carries a reading order is a host; a widget placed on
// such a view is marked, so the bridge reads it as the view's child rather
// than as a window of its own.

#include <QWidget>

namespace tollmark::toolkit {

class ReadingOrder;

class ReadingHost {
 public:
  virtual ~ReadingHost() = default;
  virtual ReadingOrder& reading() = 0;
};

// Known from its construction on, before any proxy holds the widget: a reader
// may ask for it while it is being set up.
class PlacedOnCanvas {
 public:
  virtual ~PlacedOnCanvas() = default;
};

// The host of the view that shows `widget` on its canvas, or nullptr.
ReadingHost* host_showing(const QWidget& widget);

}  // namespace tollmark::toolkit
