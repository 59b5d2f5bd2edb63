// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What a rectangle asks of the widget it is painted into: which region of it
// is being painted now, so that it paints no more than that. A view that
// knows answers; anywhere else a rectangle paints whole.

#include <QRegion>

namespace tollmark::toolkit {

class PaintingRegion {
 public:
  virtual ~PaintingRegion() = default;
  // The region being painted, in viewport pixels; nullptr while not painting.
  virtual const QRegion* painting() const = 0;
};

}  // namespace tollmark::toolkit
