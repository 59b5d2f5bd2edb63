// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Redraws: a fade step, a move's first redraw and, for comparison, the whole
// canvas painted again; each with the area it painted.

#include <benchmark/benchmark.h>

#include <QGraphicsView>
#include <QWidget>

#include <string>
#include <vector>

#include "BenchGame.hpp"
#include "PaintMeter.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

// One step of a fade: a marker deleted and the forced redraw that shows it.
// With range(0) players, all on GO where the marker goes when range(1) is 1
// (a crowd), or spread, the marker on a space of its own, when it is 0.
void BM_FadeRedraw(benchmark::State& state) {
  BenchGame bench;
  const bool crowd = state.range(1) == 1;
  bench.add_players(static_cast<int>(state.range(0)), crowd);
  Canvas& canvas = bench.canvas();
  PaintMeter meter(*qt_view(canvas).viewport());
  const std::vector<double> tile =
      canvas.coords(*bench.game().get_game_space_object(crowd ? 0 : 3).get_gui_element());
  for (auto _ : state) {
    state.PauseTiming();
    const ItemId marker =
        canvas.create_oval(tile[0] + 25, tile[1] + 25, tile[2] - 25, tile[3] - 25, {.fill = "red"});
    canvas.force_redraw();
    meter.reset();
    state.ResumeTiming();
    canvas.remove(marker);
    canvas.force_redraw();
  }
  state.counters["painted_px"] = static_cast<double>(meter.area());
}
BENCHMARK(BM_FadeRedraw)
    ->ArgsProduct({{4, 8}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

// A move's first redraw: a token walked six spaces with a marker on each
// space it left, the die showing its new value and its button gone. With
// range(0) players, who all stood on GO with it when range(1) is 1.
void BM_MoveFirstRedraw(benchmark::State& state) {
  BenchGame bench;
  bench.add_players(static_cast<int>(state.range(0)), state.range(1) == 1);
  Canvas& canvas = bench.canvas();
  GuiDiceButton& dice = bench.hub().get_dice_button();
  const ItemId token = *bench.game().get_player_object("Bonk").get_gui_element();
  // The die's face: the only text in its large size.
  ItemId die = 0;
  for (const ItemId id : canvas.items()) {
    if (canvas.font_size(id) == 40) {
      die = id;
    }
  }
  PaintMeter meter(*qt_view(canvas).viewport());
  constexpr int kSteps = 6;
  constexpr double kStep = GuiPlayerMovement::kSpaceSize;
  int value = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<ItemId> markers;
    for (int space = 0; space < kSteps; ++space) {
      const std::vector<double> tile =
          canvas.coords(*bench.game().get_game_space_object(space).get_gui_element());
      canvas.move(token, kStep, 0);
      markers.push_back(canvas.create_oval(tile[0] + 25, tile[1] + 25, tile[2] - 25, tile[3] - 25,
                                           {.fill = "red"}));
    }
    value = value % 6 + 1;
    canvas.set_text(die, std::to_string(value));
    dice.hide_dice();
    meter.reset();
    state.ResumeTiming();
    canvas.force_redraw();
    state.PauseTiming();
    state.counters["painted_px"] = static_cast<double>(meter.area());
    for (const ItemId marker : markers) {
      canvas.remove(marker);
    }
    canvas.move(token, -kSteps * kStep, 0);
    dice.show_dice();
    canvas.force_redraw();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MoveFirstRedraw)
    ->ArgsProduct({{4, 8}, {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

// The whole canvas painted again, for comparison.
void BM_FullRepaint(benchmark::State& state) {
  BenchGame bench;
  bench.add_four_players();
  QWidget& viewport = *qt_view(bench.canvas()).viewport();
  PaintMeter meter(viewport);
  for (auto _ : state) {
    meter.reset();
    viewport.repaint();
  }
  state.counters["painted_px"] = static_cast<double>(meter.area());
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace tollmark
