// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "rules/RandomSource.hpp"

namespace tollmark {

// Hands out queued values in order. Asking with nothing queued, or getting a
// queued value outside the requested range, throws: the test then fails at
// the call that went wrong rather than on some later symptom.
class ScriptedRandom final : public RandomSource {
 public:
  ScriptedRandom() = default;
  ScriptedRandom(std::initializer_list<int> values) : _queue(values) {}

  void push(int value) { _queue.push_back(value); }
  void push(std::initializer_list<int> values) { _queue.insert(_queue.end(), values); }

  int uniform(int low, int high) override {
    const std::string call = "uniform(" + std::to_string(low) + ", " + std::to_string(high) + ")";
    if (_queue.empty() && _fallback) {
      _requests.emplace_back(low, high);
      return _fallback(low, high);
    }
    if (_queue.empty()) {
      throw std::logic_error("ScriptedRandom: no value queued for " + call);
    }
    const int value = _queue.front();
    _queue.pop_front();
    if (value < low || value > high) {
      throw std::logic_error("ScriptedRandom: queued " + std::to_string(value) +
                             " is out of range for " + call);
    }
    _requests.emplace_back(low, high);
    return value;
  }

  // Answers whatever is asked once the queue is empty, instead of failing.
  void set_fallback(std::function<int(int, int)> fallback) { _fallback = std::move(fallback); }

  std::size_t remaining() const { return _queue.size(); }
  // Every (low, high) asked for and answered, in order.
  const std::vector<std::pair<int, int>>& requests() const { return _requests; }

 private:
  std::deque<int> _queue;
  std::vector<std::pair<int, int>> _requests;
  std::function<int(int, int)> _fallback;
};

}  // namespace tollmark
