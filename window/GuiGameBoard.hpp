// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

#include "window/toolkit/Canvas.hpp"

namespace tollmark {

// The background, the blue board square and its caption.
class GuiGameBoard {
 public:
  explicit GuiGameBoard(Canvas& canvas);

 private:
  std::string _dusty_blue;
};

}  // namespace tollmark
