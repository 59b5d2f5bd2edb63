#pragma once

#include <vector>

#include "window/toolkit/Canvas.hpp"

namespace tollmark {

// The four token pictures, as closed outlines at their natural size with
// their origin at the canvas's top-left corner.
std::vector<Point> draw_a_dragon();
std::vector<Point> draw_a_mage();
std::vector<Point> draw_a_unicorn();
std::vector<Point> draw_a_knight();

}  // namespace tollmark
