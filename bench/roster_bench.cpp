// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Large rosters: adding a player to, and moving in, a game of many players.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "BenchGame.hpp"

namespace tollmark {
namespace {

// One more player added (and the redraw that shows it) to a roster of
// range(0) players. The roster is rebuilt, untimed, once the adds have
// grown it by a hundredth (at least one).
void BM_AddPlayer(benchmark::State& state) {
  const auto roster = static_cast<std::size_t>(state.range(0));
  const std::size_t limit = roster + std::max<std::size_t>(1, roster / 100);
  std::unique_ptr<BenchGame> bench;
  for (auto _ : state) {
    state.PauseTiming();
    if (!bench || bench->players() >= limit) {
      bench.reset();
      bench = std::make_unique<BenchGame>();
      bench->fill_roster(roster);
      bench->canvas().force_redraw();
    }
    bench->prepare_player("Newcomer " + std::to_string(bench->players()), false);
    state.ResumeTiming();
    bench->press_add();
    bench->canvas().force_redraw();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_AddPlayer)
    ->Arg(10)
    ->Arg(100)
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

// One human roll with a roster of range(0) players.
void BM_MoveWithRoster(benchmark::State& state) {
  BenchGame bench;
  bench.fill_roster(static_cast<std::size_t>(state.range(0)));
  bench.canvas().force_redraw();
  for (auto _ : state) {
    bench.roll();
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_MoveWithRoster)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace tollmark
