// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The real game's chance: every value of a range comes up, and none outside it.

#include <gtest/gtest.h>

#include "rules/RandomSource.hpp"

namespace tollmark {
namespace {

TEST(RandomSourceTest, SystemRandomStaysInRange) {
  auto random = make_system_random();
  bool seen[3] = {};
  for (int i = 0; i < 300; ++i) {
    const int value = random->uniform(-1, 1);
    ASSERT_GE(value, -1);
    ASSERT_LE(value, 1);
    seen[value + 1] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1] && seen[2]);
  EXPECT_EQ(random->uniform(5, 5), 5);
}

}  // namespace
}  // namespace tollmark
