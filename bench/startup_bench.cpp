// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Start-up to the first frame, beside an empty Qt window of the same size.

#include <benchmark/benchmark.h>

#include <QWidget>

#include <memory>

#include "BenchGame.hpp"
#include "PaintMeter.hpp"
#include "tools/OffscreenGame.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

// The game built, its hub built, its window shown at 1:1 and its first frame painted.
void BM_StartupGame(benchmark::State& state) {
  for (auto _ : state) {
    auto game = std::make_unique<OffscreenGame>(1, OffscreenGame::Shown::kNo);
    GuiWindow& gui = game->window();
    {
      QWidget& top = qt_widget(gui.top_level());
      const PaintMeter meter(*qt_view(gui.hub().canvas()).viewport());
      top.resize(kCanvasWidth, kCanvasHeight);
      top.show();
      wait_for_first_paint(meter);
    }
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupGame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The yardstick: an empty Qt window of the canvas's size, shown and painted once.
void BM_StartupEmptyWindow(benchmark::State& state) {
  for (auto _ : state) {
    auto widget = std::make_unique<QWidget>();
    {
      const PaintMeter meter(*widget);
      widget->resize(kCanvasWidth, kCanvasHeight);
      widget->show();
      wait_for_first_paint(meter);
    }
    state.PauseTiming();
    widget.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartupEmptyWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tollmark
