// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Where the ring of spaces lies on the board: an 8 x 8 grid of cells with GO
// in the top-left corner, the spaces running clockwise along its edge, and
// the three other corners left empty (the ring turns them diagonally).

namespace tollmark {

struct Cell {
  int column;
  int row;
};

// The cell of a position, 0 (GO) to 24.
constexpr Cell cell_of(int position) {
  if (position <= 6) {
    return {position, 0};
  }
  if (position <= 12) {
    return {7, position - 6};
  }
  if (position <= 18) {
    return {19 - position, 7};
  }
  return {0, 25 - position};
}

// The step, in cells, from `position` to the next one; from 24 it closes the
// ring onto GO.
constexpr Cell step_from(int position) {
  const Cell from = cell_of(position);
  const Cell to = cell_of(position == 24 ? 0 : position + 1);
  return {to.column - from.column, to.row - from.row};
}

}  // namespace tollmark
