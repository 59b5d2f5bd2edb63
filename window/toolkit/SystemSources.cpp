#include "window/toolkit/SystemSources.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>
#include <thread>

namespace tollmark {

namespace {

class SystemRandom final : public RandomSource {
 public:
  int uniform(int low, int high) override {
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

PauseFunction sleeping_pause() {
  return [](int ms) {
    if (ms <= 0) {
      return;
    }
    if (!QAccessible::isActive()) {
      std::this_thread::sleep_for(std::chrono::milliseconds(ms));
      return;
    }
    // A screen reader asks this process for the words of whatever it was
    // just told, and the questions arrive as queued calls. Left to the next
    // redraw, each would wait out a pause, and in a run of computer turns the
    // reader would fall further behind with every move. So the pause answers
    // them as they come, and handles nothing else: no input, no painting.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (auto now = std::chrono::steady_clock::now(); now < end;
         now = std::chrono::steady_clock::now()) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
      std::this_thread::sleep_for(
          std::min<std::chrono::steady_clock::duration>(end - now, std::chrono::milliseconds(2)));
    }
  };
}

}  // namespace tollmark
