// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "rules/RandomSource.hpp"

#include <random>
#include <stdexcept>

namespace tollmark {

namespace {

// Draws the game's random numbers from one Mersenne Twister engine, seeded once per object and
// advanced by each draw.
class SystemRandom final : public RandomSource {
 public:
  int uniform(int low, int high) override {
    // The distribution's behaviour is undefined for a reversed range, so it is refused first.
    if (low > high) {
      throw std::invalid_argument("uniform: low is above high");
    }
    return std::uniform_int_distribution<int>(low, high)(_engine);
  }

 private:
  std::mt19937 _engine{std::random_device{}()};
};

}  // namespace

std::unique_ptr<RandomSource> make_system_random() {
  return std::make_unique<SystemRandom>();
}

}  // namespace tollmark
