// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <functional>
#include <memory>
#include <numeric>
#include <vector>

namespace tollmark {

// A PauseFunction that returns at once and records what was asked. Copies
// share one record, so a test can keep one copy and hand another to TopLevel.
// A test may also act at each pause, which is where a real pause would let
// the user's clicks pile up.
class InstantPause {
 public:
  void operator()(int ms) const {
    _state->requests.push_back(ms);
    if (_state->on_pause) {
      _state->on_pause(ms);
    }
  }

  const std::vector<int>& requests() const { return _state->requests; }
  long long total_ms() const {
    return std::accumulate(_state->requests.begin(), _state->requests.end(), 0LL);
  }
  void clear() const { _state->requests.clear(); }
  void on_pause(std::function<void(int)> action) const { _state->on_pause = std::move(action); }

 private:
  struct State {
    std::vector<int> requests;
    std::function<void(int)> on_pause;
  };
  std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace tollmark
