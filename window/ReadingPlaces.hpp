// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The order in which a screen reader meets the parts of the window: what to
// look at first, then the board, then the controls and read-outs from the top
// of the right-hand panel down, the panel for adding players, and last the
// recent moves, which nothing draws.

namespace tollmark::reading {

enum Place : int { hint, board, die, current_player, buy, money, add_player, recent };

}  // namespace tollmark::reading
