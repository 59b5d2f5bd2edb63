// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/items/Contrast.hpp"

#include <algorithm>
#include <cmath>

namespace tollmark::toolkit {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

// `colour` moved a `share` (0 to 1) of the way to `towards`, channel by channel.
QColor mixed(QColor colour, QColor towards, double share) {
  const auto channel = [share](double from, double to) { return from + (to - from) * share; };
  return QColor::fromRgbF(static_cast<float>(channel(colour.redF(), towards.redF())),
                          static_cast<float>(channel(colour.greenF(), towards.greenF())),
                          static_cast<float>(channel(colour.blueF(), towards.blueF())));
}

// The least share of the way to `towards` at which `ink` reads at `at_least`,
// or nothing if even the whole way is not enough.
double share_until_readable(QColor colour, QColor towards, QColor ink, double at_least) {
  if (contrast(mixed(colour, towards, 1), ink) < at_least) {
    return 2;
  }
  double low = 0;
  double high = 1;
  for (int step = 0; step < 24; ++step) {
    const double middle = (low + high) / 2;
    (contrast(mixed(colour, towards, middle), ink) >= at_least ? high : low) = middle;
  }
  return high;
}

}  // namespace

double luminance(QColor colour) {
  const auto channel = [](double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
         0.0722 * channel(colour.blueF());
}

double contrast(QColor a, QColor b) {
  const double la = luminance(a);
  const double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ink_on(QColor backdrop, double at_least) {
  return contrast(kBlack, backdrop) >= at_least ? kBlack : kWhite;
}

QColor strongest_ink_on(QColor backdrop) {
  return contrast(kBlack, backdrop) >= contrast(kWhite, backdrop) ? kBlack : kWhite;
}

QColor with_readable_lightness(QColor colour, double at_least) {
  if (contrast(strongest_ink_on(colour), colour) >= at_least) {
    return colour;
  }
  // Lighter for black text, darker for white.
  const double lighter = share_until_readable(colour, kWhite, kBlack, at_least);
  const double darker = share_until_readable(colour, kBlack, kWhite, at_least);
  return lighter <= darker ? mixed(colour, kWhite, lighter) : mixed(colour, kBlack, darker);
}

}  // namespace tollmark::toolkit
