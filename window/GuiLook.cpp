// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiLook.hpp"

#include <algorithm>
#include <vector>

namespace tollmark {

namespace {

// What the canvas holds but its background, which is its first item and
// spans it whole: the board, the panel and the hint above the board.
std::vector<double> content_of(const Canvas& canvas) {
  const std::vector<ItemId> items = canvas.items();
  std::vector<double> content;
  for (std::size_t i = 1; i < items.size(); ++i) {
    const std::vector<double> box = canvas.bbox(items[i]);
    content = content.empty()
                  ? box
                  : std::vector<double>{std::min(content[0], box[0]), std::min(content[1], box[1]),
                                        std::max(content[2], box[2]), std::max(content[3], box[3])};
  }
  return content;
}

}  // namespace

GuiLook::GuiLook(Canvas& canvas, Narration& narration)
    : _canvas(canvas),
      _narration(narration),
      _desktop([this](bool asked) { _canvas.set_high_contrast(asked); }) {
  if (const std::vector<double> content = content_of(_canvas); !content.empty()) {
    _canvas.set_content_area(content[0], content[1], content[2], content[3]);
  }
  _canvas.set_high_contrast(_desktop.asked());
  _canvas.on_zoom([this](double zoom) { _narration.zoomed(zoom); });
  _canvas.create_key(kHighContrastKey, [this] { switch_high_contrast(); });
}

void GuiLook::switch_high_contrast() {
  _canvas.set_high_contrast(!_canvas.high_contrast());
  _narration.contrast_switched(_canvas.high_contrast());
}

}  // namespace tollmark
