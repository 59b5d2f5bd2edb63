#include "window/GuiLook.hpp"

#include <algorithm>
#include <vector>

namespace tollmark {

GuiLook::GuiLook(Canvas& canvas, Narration& narration)
    : _canvas(canvas),
      _narration(narration),
      _desktop([this](bool asked) { _canvas.set_high_contrast(asked); }) {
  // Everything drawn but the background, which is the first item and spans
  // the whole canvas: the board, the panel and the hint above the board.
  const std::vector<ItemId> items = _canvas.items();
  std::vector<double> content;
  for (auto item = std::next(items.begin()); item != items.end(); ++item) {
    const std::vector<double> box = _canvas.bbox(*item);
    if (content.empty()) {
      content = box;
    } else {
      content = {std::min(content[0], box[0]), std::min(content[1], box[1]),
                 std::max(content[2], box[2]), std::max(content[3], box[3])};
    }
  }
  if (!content.empty()) {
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
