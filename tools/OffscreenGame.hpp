#pragma once

// The whole game in a window on the offscreen platform, driven by a program
// instead of a person: seeded draws, pauses that return at once, no event
// loop of its own, and the window shown at 1:1.

#include <memory>
#include <random>

#include "rules/Vaultacre.hpp"
#include "window/GUI_Hub.hpp"
#include "window/toolkit/QtAccess.hpp"

namespace tollmark {

class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(unsigned seed) : _generator(seed) {}
  int uniform(int low, int high) override {
    return std::uniform_int_distribution<int>(low, high)(_generator);
  }

 private:
  std::mt19937 _generator;
};

// Needs the application object to exist already.
class OffscreenGame {
 public:
  explicit OffscreenGame(unsigned seed) {
    auto window = std::make_unique<GuiWindow>(
        std::make_unique<SeededRandom>(seed), [](int) {}, GuiWindow::EventLoop::kSkip);
    _window = window.get();
    _game = std::make_unique<Tollmark>(std::move(window));
    _game->create_spaces(kGoPayout, {kRentTable.begin(), kRentTable.end()});
    _game->start_gui();
    show_unscaled(canvas());
  }

  Tollmark& game() { return *_game; }
  GuiWindow& window() { return *_window; }
  Canvas& canvas() { return _window->hub().canvas(); }

 private:
  GuiWindow* _window = nullptr;  // owned by the game
  std::unique_ptr<Tollmark> _game;
};

}  // namespace tollmark
