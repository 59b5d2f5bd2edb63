// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/GuiOwnerMarks.hpp"

#include <algorithm>

#include "rules/Translatable.hpp"
#include "window/GuiLookups.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

namespace {
// The corner below the label's lines and right of them, clear of both.
constexpr double kMarkLeft = 66;
constexpr double kMarkTop = 65;

//: The marks of the players' spaces, which the money list shows beside
//: their names: one for each player in the order they joined, separated by
//: blanks. Letters that are told apart at a glance, in the order players of
//: the language count in letters.
constexpr const char* kLetters =
    TRANSLATABLE("Marks", "A B C D E F G H I J K L M N O P Q R S T U V W X Y Z");

std::vector<std::string> letters_of(const std::string& series) {
  std::vector<std::string> letters;
  std::size_t start = 0;
  while (start < series.size()) {
    const std::size_t end = std::min(series.find(' ', start), series.size());
    if (end > start) {
      letters.push_back(series.substr(start, end - start));
    }
    start = end + 1;
  }
  return letters;
}

std::vector<std::string> mark_letters() {
  // A translation of nothing but blanks would leave no letter to give.
  std::vector<std::string> letters = letters_of(language::translated("Marks", kLetters));
  return letters.empty() ? letters_of(kLetters) : letters;
}
}  // namespace

std::string owner_mark(std::size_t index) {
  const std::vector<std::string> letters = mark_letters();
  const std::size_t count = letters.size();
  // As columns are lettered: A to Z, then AA, AB and on.
  std::string mark;
  for (std::size_t rest = index + 1; rest > 0; rest = (rest - 1) / count) {
    mark.insert(0, letters[(rest - 1) % count]);
  }
  return mark;
}

GuiOwnerMarks::GuiOwnerMarks(Canvas& canvas, Tollmark& tollmark)
    : _canvas(canvas), _tollmark(tollmark) {
  for (const auto& space : get_spaces(_tollmark)) {
    const std::vector<double> tile = _canvas.coords(*space->get_gui_element());
    const double left = tile[0] + kMarkLeft;
    const double top = tile[1] + kMarkTop;
    _marks.push_back(_canvas.create_oval(left, top, left + kMarkSize, top + kMarkSize,
                                         {.fill = "", .outline = ""}));
  }
}

void GuiOwnerMarks::show_owner(const GameSpace& space) {
  const SpaceList& spaces = get_spaces(_tollmark);
  const auto at = std::find_if(spaces.begin(), spaces.end(),
                               [&space](const auto& listed) { return listed.get() == &space; });
  const ItemId mark = _marks.at(static_cast<std::size_t>(at - spaces.begin()));
  const OwnerRef owner = space.get_owner();
  if (!owner) {
    _canvas.set_fill(mark, "");
    _canvas.set_outline(mark, "");
    _canvas.set_label(mark, "", kMarkPoints);
    return;
  }
  const std::string& name = owner->get().get_name();
  _canvas.set_fill(mark, get_cur_player_color(_canvas, _tollmark, name));
  _canvas.set_outline(mark, "black");
  _canvas.set_label(mark, owner_mark(get_players(_tollmark).index_of(name)), kMarkPoints);
}

}  // namespace tollmark
