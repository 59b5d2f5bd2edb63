// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

namespace tollmark {

// The blue of the board square and of the stat panel: red 76, green 104,
// blue 181.
inline constexpr const char* kDustyBlue = "#4c68b5";

}  // namespace tollmark
