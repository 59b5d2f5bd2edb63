// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: how a canvas item's colour names and outline
// width become Qt's pens and brushes, as named or in high contrast.

#include <QBrush>
#include <QColor>
#include <QPen>

#include <optional>
#include <string>

namespace tollmark::toolkit {

// Text in high contrast reads at least 7:1 on what it lies on; the colours
// are made to give a little more, for the antialiased edges of thin strokes.
inline constexpr double kHighContrastText = 7.5;

// An unknown colour name paints as no colour rather than failing; "" is none.
std::optional<QColor> parse_colour(const std::string& name);
// The colour a name is drawn in: in high contrast lighter or darker, where
// need be, so that black or white text reads on it.
std::optional<QColor> drawn_colour(const std::string& name, bool high_contrast);
QPen make_pen(std::optional<QColor> outline, double width);
QBrush make_brush(std::optional<QColor> fill);

}  // namespace tollmark::toolkit
