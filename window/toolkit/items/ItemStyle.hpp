#pragma once

// Private to the toolkit layer: how a canvas item's colour names and outline
// width become Qt's pens and brushes.

#include <QBrush>
#include <QColor>
#include <QPen>

#include <optional>
#include <string>

namespace tollmark::toolkit {

// An unknown colour name paints as no colour rather than failing; "" is none.
std::optional<QColor> parse_colour(const std::string& name);
QPen make_pen(const std::string& outline, double width);
QBrush make_brush(const std::string& fill);

}  // namespace tollmark::toolkit
