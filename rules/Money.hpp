#pragma once

#include <cstdint>

namespace tollmark {

// Whole dollars. Signed, because balance changes are applied as signed amounts.
using Money = std::int64_t;

// The handle a canvas hands back for each item it draws.
using CanvasItemId = std::int64_t;

}  // namespace tollmark
