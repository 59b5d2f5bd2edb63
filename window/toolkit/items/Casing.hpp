// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: the band a hollow shape's outline is drawn
// over in high contrast.

#include <QPainter>
#include <QPen>
#include <QRectF>

#include <functional>

namespace tollmark::toolkit {

// A hollow shape is seen only by its outline, in its owner's colour, which
// may be close to whatever lies under it. In high contrast the outline is
// drawn over a black band and, within that, a white one: whatever the colour
// beneath, one of the two stands out from it, and the outline from them.
class Casing {
 public:
  // How far the band reaches beyond the outline, on each side.
  static constexpr qreal kReach = 2;

  bool cased() const { return _cased; }
  void set_cased(bool cased) { _cased = cased; }
  // The shape's bounds with the band, when it has one.
  QRectF around(const QRectF& bounds) const;
  // Draws the band under `outline`; `draw` draws the shape's outline with
  // the painter's pen.
  void paint(QPainter& painter, const QPen& outline, const std::function<void()>& draw) const;

 private:
  bool _cased = false;
};

}  // namespace tollmark::toolkit
