// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace tollmark {

// The handle a canvas hands back for each item it draws. Spaces and players
// keep the one of their tile and token; the rules never look inside it.
using CanvasItemId = std::int64_t;

}  // namespace tollmark
