// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "window/toolkit/Language.hpp"

namespace tollmark {

// The room a text of the window is given, for the toolkit to draw a longer
// one smaller: none in English, the language the window was laid out in,
// whose texts are drawn exactly as they always were (GO's "Collect" line
// runs a little past its tile, the longest space name past the current
// player's box).
inline double text_room(double width) {
  return language::is_english() ? 0 : width;
}

}  // namespace tollmark
