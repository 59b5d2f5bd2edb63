// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace tollmark {

// The handle the canvas hands back for each item it draws.
using ItemId = std::int64_t;

}  // namespace tollmark
