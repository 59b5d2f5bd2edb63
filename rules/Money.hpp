// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

namespace tollmark {

// Whole dollars. Signed, because balance changes are applied as signed amounts.
using Money = std::int64_t;

}  // namespace tollmark
