// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Benchmarks of the game as it runs: start-up beside an empty Qt window of the
// same size, human and computer moves, a whole computer game, large rosters
// and the redraws of a fade. Release build, Qt's offscreen platform, seeded
// draws and pauses that return at once, so every figure is the program's own
// work and never a wait.
//
//   bench_tollmark [benchmark options]
//   bench_tollmark --memory-run=game|game-start|empty   one run, for /usr/bin/time -v

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <string>

#include "BenchGame.hpp"
#include "PaintMeter.hpp"
#include "SummaryReporter.hpp"

namespace tollmark {
namespace {

// Single runs instead of benchmarks, for /usr/bin/time -v to take their peak
// memory (scripts/bench compares the game's with the empty window's).

// The game from start-up to its own quit: four computer players.
int run_game_once() {
  BenchGame bench;
  for (const char* name : {"A", "B", "C", "D"}) {
    bench.add_player(name, true);
  }
  bench.canvas().force_redraw();
  try {
    bench.roll();
  } catch (const WindowClosed&) {
    // The quit closes the window and unwinds out of the roll.
  }
  return 0;
}

// The program's start-up alone: built, shown at 1:1, first frame painted.
int run_game_start_once() {
  BenchGame bench;
  return 0;
}

int run_empty_window_once() {
  QWidget widget;
  PaintMeter meter(widget);
  widget.resize(kCanvasWidth, kCanvasHeight);
  widget.show();
  wait_for_first_paint(meter);
  QCoreApplication::processEvents();
  return meter.paints() > 0 ? 0 : 1;
}

}  // namespace
}  // namespace tollmark

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  constexpr const char* kMemoryRun = "--memory-run=";
  if (argc == 2 && std::strncmp(argv[1], kMemoryRun, std::strlen(kMemoryRun)) == 0) {
    const std::string what = argv[1] + std::strlen(kMemoryRun);
    if (what == "game") {
      return tollmark::run_game_once();
    }
    if (what == "game-start") {
      return tollmark::run_game_start_once();
    }
    if (what == "empty") {
      return tollmark::run_empty_window_once();
    }
    std::fprintf(stderr, "usage: %s --memory-run=game|game-start|empty\n", argv[0]);
    return 2;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
    return 2;
  }
  tollmark::SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
