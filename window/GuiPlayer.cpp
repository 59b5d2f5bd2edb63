// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiPlayer.hpp"

#include <utility>

#include "window/TokenOutlines.hpp"

namespace tollmark {

GuiPlayer::GuiPlayer(Canvas& canvas, std::string color, std::string shape_key)
    : _canvas(canvas), _color(std::move(color)), _shape_key(std::move(shape_key)) {}

// A key that matches no shape leaves the square from the first line as the token. Each call draws
// a further polygon and returns its id, which the caller must keep; this object doesn't.
ItemId GuiPlayer::create_player() {
  std::vector<Point> points = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  for (const TokenShape& shape : kTokenShapes) {
    if (_shape_key == shape.key) {
      points = shape.outline();
    }
  }
  return _canvas.create_polygon(points, {.fill = _color, .outline = "black", .width = 2});
}

}  // namespace tollmark
