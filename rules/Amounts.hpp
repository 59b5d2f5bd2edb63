// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The game's fixed amounts: what GO pays, what a player starts with, and the
// rents of the 24 themed spaces.

#include <array>

#include "rules/Money.hpp"

namespace tollmark {

inline constexpr Money kGoPayout = 200;
inline constexpr Money kStartingMoney = 1000;

// Three spaces at each of eight rents, cheapest first.
inline constexpr std::array<Money, 24> kRentTable = {50,  50,  50,  75,  75,  75,  100, 100,
                                                     100, 150, 150, 150, 200, 200, 200, 250,
                                                     250, 250, 300, 300, 300, 350, 350, 350};

}  // namespace tollmark
