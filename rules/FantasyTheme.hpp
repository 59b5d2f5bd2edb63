// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <vector>

namespace tollmark {

// The 24 space names, in board order from the space after GO.
std::vector<std::string> fantasy_theme();

}  // namespace tollmark
