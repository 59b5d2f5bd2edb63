// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Moves and whole games: a human's roll, a computer's turn and a game of
// computer players to its quit.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.hpp"

namespace tollmark {
namespace {

// One human roll: the walk, the fade with its redraws, the rules move and the
// next player's turn.
void BM_HumanMove(benchmark::State& state) {
  BenchGame bench;
  bench.add_four_players();
  for (auto _ : state) {
    bench.roll();
  }
}
BENCHMARK(BM_HumanMove)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// One computer turn: the buy decision (and purchase), the roll with its walk
// and fade, the rules move, and the turn handed to the human who plays next.
void BM_ComputerTurn(benchmark::State& state) {
  BenchGame bench;
  bench.add_player("Human");
  bench.add_player("Computer", true);
  for (auto _ : state) {
    state.PauseTiming();
    bench.logic().set_cur_player("Computer");
    bench.canvas().force_redraw();
    state.ResumeTiming();
    bench.logic().check_for_ai_logic();
  }
}
BENCHMARK(BM_ComputerTurn)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Four computer players from the first roll to the program's own quit.
void BM_WholeComputerGame(benchmark::State& state) {
  unsigned seed = 1;
  long long turns = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto bench = std::make_unique<BenchGame>(seed++);
    for (const char* name : {"A", "B", "C", "D"}) {
      bench->add_player(name, true);
    }
    bench->canvas().force_redraw();
    state.ResumeTiming();
    try {
      bench->roll();
    } catch (const WindowClosed&) {
      // The quit closes the window and unwinds out of the roll.
    }
    state.PauseTiming();
    turns += bench->rolls();
    bench.reset();
    state.ResumeTiming();
  }
  state.counters["turns"] =
      benchmark::Counter(static_cast<double>(turns), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeComputerGame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace tollmark
