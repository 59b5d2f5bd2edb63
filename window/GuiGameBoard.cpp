// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiGameBoard.hpp"

#include "window/Palette.hpp"

namespace tollmark {

// Paints the background, the board square and the caption. The background must come first, since
// GuiLook leaves the canvas's first item out of the content.
GuiGameBoard::GuiGameBoard(Canvas& canvas) : _dusty_blue(kDustyBlue) {
  canvas.create_rectangle(0, 0, canvas.width(), canvas.height(), {.fill = "brown"});
  canvas.create_rectangle(135, 135, 945, 945,
                          {.fill = _dusty_blue, .outline = "black", .width = 13.5});
  canvas.create_text(525, 500, "Vaultacre", 30);
}

}  // namespace tollmark
