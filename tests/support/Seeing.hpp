// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Reading contrast off the pixels of a grab, as WCAG measures it: what the
// player sees, not the colours the code meant.

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>
#include <map>

namespace tollmark {

inline double relative_luminance(QColor colour) {
  const auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

inline double contrast_ratio(QColor a, QColor b) {
  const double la = relative_luminance(a);
  const double lb = relative_luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour most pixels of `area` have.
inline QColor commonest_colour(const QImage& image, const QRect& area) {
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++counts[image.pixel(x, y) | 0xff000000];
    }
  }
  return QColor(std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
                  return a.second < b.second;
                })->first);
}

// How well what is written in `area` reads on what it is written on: most of
// the area is the background, and the writing is the pixel that stands out
// from it most (the middle of a stroke, where the ink is whole).
inline double text_contrast(const QImage& image, const QRect& area) {
  const QColor background = commonest_colour(image, area);
  double best = 1;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      best = std::max(best, contrast_ratio(QColor(image.pixel(x, y)), background));
    }
  }
  return best;
}

}  // namespace tollmark
