// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "window/toolkit/Canvas.hpp"

namespace tollmark {

// The four token pictures, as closed outlines at their natural size with
// their origin at the canvas's top-left corner.
std::vector<Point> draw_a_dragon();
std::vector<Point> draw_a_mage();
std::vector<Point> draw_a_unicorn();
std::vector<Point> draw_a_knight();

// The keys a token's shape is chosen by, in the order the add-player panel
// offers the shapes, and the outline each key draws.
struct TokenShape {
  std::string_view key;
  std::vector<Point> (*outline)();
};
inline constexpr std::array<TokenShape, 4> kTokenShapes = {
    {{"d", draw_a_dragon}, {"m", draw_a_mage}, {"u", draw_a_unicorn}, {"k", draw_a_knight}}};

}  // namespace tollmark
