#include "window/toolkit/items/ItemStyle.hpp"

namespace tollmark::toolkit {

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

QPen make_pen(const std::string& outline, double width) {
  const auto colour = parse_colour(outline);
  if (!colour || width <= 0) {
    return Qt::NoPen;
  }
  // Mitred joins keep rectangle frames square at the corners.
  return QPen(QBrush(*colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QBrush make_brush(const std::string& fill) {
  const auto colour = parse_colour(fill);
  return colour ? QBrush(*colour) : QBrush(Qt::NoBrush);
}

}  // namespace tollmark::toolkit
