// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

#include "rules/Vaultacre.hpp"
#include "window/toolkit/Canvas.hpp"

namespace tollmark {

// Who owns a space, told without colour: an owned tile carries its owner's
// mark in its bottom-right corner, a letter in a small disc of the owner's
// colour, the same mark the money list's key shows beside the owner's name.
// The mark comes with a purchase and goes when the space is released.
class GuiOwnerMarks {
 public:
  GuiOwnerMarks(Canvas& canvas, Tollmark& tollmark);

  // The space's tile shows its owner's mark, or none when it has no owner.
  void show_owner(const GameSpace& space);

 private:
  Canvas& _canvas;
  Tollmark& _tollmark;
  std::vector<ItemId> _marks;  // a disc, by position
};

// The mark of the player at `index` in the roster: letters in the order
// players joined, so that a mark leads down the money list to its name; past
// the last letter, two of them.
std::string owner_mark(std::size_t index);

// A mark's disc and its letter, as both the tiles and the key draw them.
inline constexpr double kMarkSize = 20;
inline constexpr double kMarkPoints = 10;

}  // namespace tollmark
