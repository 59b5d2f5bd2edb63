// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <memory>

namespace tollmark {

// Where the game's chance comes from: the die, drawn names and colours, and
// the computer player's whims. Tests script it.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A uniform whole number from `low` to `high`, both included.
  virtual int uniform(int low, int high) = 0;
};

// The real game's chance, seeded from the operating system's entropy.
std::unique_ptr<RandomSource> make_system_random();

}  // namespace tollmark
