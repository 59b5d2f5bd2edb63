// Benchmarks of the game as it runs: start-up beside an empty Qt window of the
// same size, human and computer moves, a whole computer game, large rosters
// and the redraws of a fade. Release build, Qt's offscreen platform, seeded
// draws and pauses that return at once, so every figure is the program's own
// work and never a wait.
//
//   bench_tollmark [benchmark options]
//   bench_tollmark --memory-run=game|empty   one run of either, for /usr/bin/time -v

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPaintEvent>
#include <QWidget>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "rules/Vaultacre.hpp"
#include "tools/OffscreenGame.hpp"
#include "tools/QtAccess.hpp"
#include "window/GUI_Hub.hpp"

namespace tollmark {
namespace {

constexpr int kCanvasWidth = 1400;
constexpr int kCanvasHeight = 1080;

// Adds up the area the paint events of one widget ask for.
class PaintMeter final : public QObject {
 public:
  explicit PaintMeter(QWidget& widget) : _widget(widget) { widget.installEventFilter(this); }
  ~PaintMeter() override { _widget.removeEventFilter(this); }
  PaintMeter(const PaintMeter&) = delete;
  PaintMeter& operator=(const PaintMeter&) = delete;

  long long paints() const { return _paints; }
  long long area() const { return _area; }
  void reset() { _paints = _area = 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &_widget && event->type() == QEvent::Paint) {
      ++_paints;
      for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
        _area += static_cast<long long>(rect.width()) * rect.height();
      }
    }
    return false;
  }

 private:
  QWidget& _widget;
  long long _paints = 0;
  long long _area = 0;
};

// Processes events until `meter` has seen a paint: the first frame is on screen.
void wait_for_first_paint(const PaintMeter& meter) {
  QElapsedTimer timer;
  timer.start();
  while (meter.paints() == 0 && timer.elapsed() < 5000) {
    QCoreApplication::processEvents();
  }
}

// A whole game in its window, shown at 1:1 unless told otherwise, with seeded
// draws and instant pauses; players join through the panel as a person adds them.
class BenchGame {
 public:
  explicit BenchGame(unsigned seed = 2026, bool shown = true)
      : BenchGame(std::make_unique<SeededRandom>(seed), shown) {}

  Tollmark& game() { return _offscreen.game(); }
  GuiHub& hub() { return _offscreen.hub(); }
  Canvas& canvas() { return hub().canvas(); }
  GuiGameLogic& logic() { return hub().get_logic(); }
  long long rolls() const { return _random->rolls(); }
  std::size_t players() { return game().get_all_players().size(); }

  // Types the name and sets the type toggle; press_add() then adds the player.
  void prepare_player(const std::string& name, bool computer) {
    _name_entry->setText(QString::fromStdString(name));
    if (computer != _computer_toggle) {
      hub().get_add_button().set_ai();
      _computer_toggle = computer;
    }
  }
  void press_add() { hub().get_add_button().add_player_button_press(); }
  void add_player(const std::string& name, bool computer = false) {
    prepare_player(name, computer);
    press_add();
  }
  // Adds unnamed-in-the-list players until the roster has `count`.
  void fill_roster(std::size_t count, bool computer = false) {
    while (players() < count) {
      add_player("Player " + std::to_string(players() + 1), computer);
    }
  }

  // The usual table: four humans, with the first frame drawn.
  void add_four_players() { add_players(4, true); }
  // `count` humans, Bonk first; all on GO (a crowd), or Bonk alone there and
  // the others down the board's left column, one to a space; with the first
  // frame drawn.
  void add_players(int count, bool crowd) {
    static const char* const kNames[] = {"Bonk",  "Finn", "Lenore", "Grunx",
                                         "Perry", "Quin", "Rowan",  "Sybil"};
    for (int i = 0; i < count; ++i) {
      add_player(kNames[i]);
    }
    if (!crowd) {
      constexpr double kStep = 101.25;
      for (int i = 1; i < count; ++i) {
        canvas().move(*game().get_player_object(kNames[i]).get_gui_element(), 0, kStep * i);
      }
    }
    canvas().force_redraw();
  }

  void roll() { hub().get_dice_button().roll_dice(); }

 private:
  BenchGame(std::unique_ptr<SeededRandom> random, bool shown)
      : _random(random.get()),
        _offscreen(
            std::move(random), [](int) {},
            shown ? OffscreenGame::Shown::kUnscaled : OffscreenGame::Shown::kNo) {
    // The name entry is the upper of the panel's two entries.
    _name_entry = entries_top_down(canvas()).at(0);
  }

  SeededRandom* _random;  // owned by the game's window
  OffscreenGame _offscreen;
  QLineEdit* _name_entry = nullptr;
  bool _computer_toggle = false;
};

// ---- Start-up --------------------------------------------------------------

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

// ---- Moves -----------------------------------------------------------------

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

// ---- Large rosters -----------------------------------------------------------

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

// ---- Redraws -------------------------------------------------------------------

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
  constexpr double kStep = 101.25;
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

// The whole 1400x1080 canvas painted again, for comparison.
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

// ---- Summary -------------------------------------------------------------------

// Prints the usual table, then the figures the targets are about: medians
// when the runs were repeated, the single run otherwise.
class SummaryReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median) {
        Figures& figures = _figures[run.run_name.str()];
        if (median || !figures.median) {
          figures = {to_ms(run.GetAdjustedRealTime(), run.time_unit),
                     to_ms(run.GetAdjustedCPUTime(), run.time_unit), median};
        }
      }
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nSummary (medians where repeated)\n");
    const auto* game = find("BM_StartupGame");
    const auto* empty = find("BM_StartupEmptyWindow");
    if (game && empty) {
      std::printf("  start-up to first frame: game %.2f ms, empty window %.2f ms, ratio %.2f\n",
                  game->real_ms, empty->real_ms, game->real_ms / empty->real_ms);
    }
    print_cpu("one human move", "BM_HumanMove");
    print_cpu("one computer turn", "BM_ComputerTurn");
    print_cpu("whole computer game", "BM_WholeComputerGame");
    for (const char* size : {"10", "100"}) {
      const std::string label = std::string("roster ") + size + ": add one player";
      print_cpu(label.c_str(), std::string("BM_AddPlayer/") + size + "/iterations:40/process_time");
      const std::string move = std::string("roster ") + size + ": one move";
      print_cpu(move.c_str(), std::string("BM_MoveWithRoster/") + size + "/process_time");
    }
    for (const char* players : {"4", "8"}) {
      for (const char* crowd : {"0", "1"}) {
        const std::string where =
            std::string(", ") + players + " players" + (crowd[0] == '1' ? " on GO" : " spread");
        print_cpu(("fade step" + where).c_str(),
                  std::string("BM_FadeRedraw/") + players + "/" + crowd + "/process_time");
        print_cpu(("first redraw of a move" + where).c_str(),
                  std::string("BM_MoveFirstRedraw/") + players + "/" + crowd + "/process_time");
      }
    }
    print_cpu("full repaint of the canvas", "BM_FullRepaint");
  }

 private:
  struct Figures {
    double real_ms = 0;
    double cpu_ms = 0;
    bool median = false;
  };

  static double to_ms(double value, benchmark::TimeUnit unit) {
    return value * 1e3 / benchmark::GetTimeUnitMultiplier(unit);
  }

  const Figures* find(const std::string& prefix) const {
    for (const auto& [name, figures] : _figures) {
      if (name.rfind(prefix, 0) == 0 &&
          (name.size() == prefix.size() || name[prefix.size()] == '/')) {
        return &figures;
      }
    }
    return nullptr;
  }

  void print_cpu(const char* label, const std::string& name) const {
    if (const Figures* figures = find(name)) {
      std::printf("  %-44s %10.3f ms CPU\n", label, figures->cpu_ms);
    }
  }

  std::map<std::string, Figures> _figures;
};

// ---- Memory runs ---------------------------------------------------------------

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
    std::fprintf(stderr, "usage: %s --memory-run=game|empty\n", argv[0]);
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
