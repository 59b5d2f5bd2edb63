// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The game's window owns the game's chance: whatever draws gets it from there.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "support/InstantPause.hpp"
#include "support/ScriptedRandom.hpp"
#include "window/GuiWindow.hpp"

namespace tollmark {
namespace {

TEST(GuiWindowTest, RandomComesFromTheWindowsSource) {
  auto scripted = std::make_unique<ScriptedRandom>();
  ScriptedRandom& random = *scripted;
  GuiWindow window(std::move(scripted), InstantPause{}, GuiWindow::EventLoop::kSkip);
  random.push({3, 12});
  EXPECT_EQ(window.random().uniform(1, 6), 3);
  EXPECT_EQ(window.random().uniform(2, 12), 12);
  EXPECT_THROW(window.random().uniform(1, 6), std::logic_error);
  random.push(7);
  EXPECT_THROW(window.random().uniform(1, 6), std::logic_error);
}

}  // namespace
}  // namespace tollmark
