// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/items/ItemStyle.hpp"

#include "window/toolkit/items/Contrast.hpp"

namespace tollmark::toolkit {

// Turns colour names into optional colours and those into pens and brushes; an empty or unknown
// name travels through as an empty optional and ends as no outline or no fill.
std::optional<QColor> parse_colour(const std::string& name) {
  if (name.empty()) {
    return std::nullopt;
  }
  const QColor colour =
      QColor::fromString(QAnyStringView(name.data(), static_cast<qsizetype>(name.size())));
  if (!colour.isValid()) {
    return std::nullopt;
  }
  return colour;
}

std::optional<QColor> drawn_colour(const std::string& name, bool high_contrast) {
  const std::optional<QColor> colour = parse_colour(name);
  // No colour stays no colour in high contrast, so an unfilled shape gains no fill.
  if (!colour || !high_contrast) {
    return colour;
  }
  return with_readable_lightness(*colour, kHighContrastText);
}

QPen make_pen(std::optional<QColor> outline, double width) {
  // Qt strokes a zero-width pen one pixel wide, so only NoPen hides the outline.
  if (!outline || width <= 0) {
    return Qt::NoPen;
  }
  // Mitred joins keep rectangle frames square at the corners.
  return QPen(QBrush(*outline), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QBrush make_brush(std::optional<QColor> fill) {
  return fill ? QBrush(*fill) : QBrush(Qt::NoBrush);
}

}  // namespace tollmark::toolkit
