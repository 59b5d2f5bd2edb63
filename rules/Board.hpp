// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace tollmark {

// GO plus the 24 themed spaces; positions run from 0 (GO) to kBoardSize - 1.
inline constexpr int kBoardSize = 25;

// The die's faces run from kDieLowest to kDieHighest.
inline constexpr int kDieLowest = 1;
inline constexpr int kDieHighest = 6;

}  // namespace tollmark
