// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "window/Narration.hpp"
#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/DesktopContrast.hpp"

namespace tollmark {

// How the window is drawn for whoever looks at it: as large as the screen
// allows, zoomed as the player chooses, and in high contrast when the
// desktop asks for it or the player switches it with its key. A reader is
// told of each change the player makes, in a word.
class GuiLook {
 public:
  // Built once everything else is drawn: what is drawn then is the content
  // the view keeps in sight.
  GuiLook(Canvas& canvas, Narration& narration);

  static constexpr const char* kHighContrastKey = "Ctrl+H";
  void switch_high_contrast();

 private:
  Canvas& _canvas;
  Narration& _narration;
  DesktopContrast _desktop;
};

}  // namespace tollmark
