#pragma once

// The chance and the waiting a real game uses; tests put scripted draws and
// instant pauses in their place.

#include <functional>
#include <memory>

#include "rules/RandomSource.hpp"

namespace tollmark {

// Seeded from the operating system's entropy at start.
std::unique_ptr<RandomSource> make_system_random();

// A blocking wait of so many milliseconds; tests make it instant.
using PauseFunction = std::function<void(int ms)>;
PauseFunction sleeping_pause();

}  // namespace tollmark
