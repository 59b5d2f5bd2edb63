// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The whole game in a window on the offscreen platform, driven by a program
// instead of a person: tests, tools and benchmarks all start it here. Chance
// and pauses are given (seeded or scripted draws, pauses that return at once),
// there is no event loop of its own, and the window is shown at 1:1 unless
// told otherwise.

#include <cstdio>
#include <memory>
#include <random>
#include <utility>

#include "rules/Vaultacre.hpp"
#include "tools/QtAccess.hpp"
#include "window/GUI_Hub.hpp"

namespace tollmark {

// Draws from a seeded generator, so that a run can be repeated; counts the
// die rolls, so that a whole game can report its number of turns.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : _generator(seed) {}
  int uniform(int low, int high) override {
    if (low == kDieLowest && high == kDieHighest) {
      ++_rolls;
    }
    return std::uniform_int_distribution<int>(low, high)(_generator);
  }
  long long rolls() const { return _rolls; }

 private:
  std::mt19937 _generator;
  long long _rolls = 0;
};

// Needs the application object to exist already.
class OffscreenGame {
 public:
  enum class Shown { kUnscaled, kNo };

  OffscreenGame(std::unique_ptr<RandomSource> random, PauseFunction pause,
                Shown shown = Shown::kUnscaled) {
    auto window = std::make_unique<GuiWindow>(std::move(random), std::move(pause),
                                              GuiWindow::EventLoop::kSkip);
    _window = window.get();
    _game = std::make_unique<Tollmark>(std::move(window));
    create_standard_spaces(*_game);
    _game->start_gui();
    if (shown == Shown::kUnscaled) {
      show_unscaled(canvas());
    }
  }
  explicit OffscreenGame(unsigned seed, Shown shown = Shown::kUnscaled)
      : OffscreenGame(
            std::make_unique<SeededRandom>(seed), [](int) {}, shown) {}

  Tollmark& game() { return *_game; }
  GuiWindow& window() { return *_window; }
  GuiHub& hub() { return _window->hub(); }
  Canvas& canvas() { return hub().canvas(); }

  // Adds `count` computer players with the panel's real buttons, as clicks
  // would, and returns "roll dice" to start them; nullptr, told on stderr,
  // when the panel does not let them join.
  QAbstractButton* add_computer_players(int count) {
    QAbstractButton* type_toggle = find_button(canvas(), "Human");
    QAbstractButton* add = find_button(canvas(), "add player");
    QAbstractButton* roll = find_button(canvas(), "roll dice");
    if (!type_toggle || !add || !roll) {
      std::fprintf(stderr, "the panel's buttons are missing\n");
      return nullptr;
    }
    type_toggle->click();
    for (int player = 0; player < count; ++player) {
      add->click();
    }
    if (game().get_all_players().size() != static_cast<std::size_t>(count)) {
      std::fprintf(stderr, "could not add the players\n");
      return nullptr;
    }
    return roll;
  }

 private:
  GuiWindow* _window = nullptr;  // owned by the game
  std::unique_ptr<Tollmark> _game;
};

}  // namespace tollmark
