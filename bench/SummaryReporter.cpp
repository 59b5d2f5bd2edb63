// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "SummaryReporter.hpp"

#include <cstdio>

namespace tollmark {

// Stores real and CPU milliseconds under each benchmark's run name as results are reported, and
// prints selected ones in a summary at the end. The stored figures build up across calls, so the
// summary can compare benchmarks reported separately.
void SummaryReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
    if (run.run_type == Run::RT_Iteration || median) {
      Figures& figures = _figures[run.run_name.str()];
      // A median replaces whatever is stored, and a later single run can't displace it; without a
      // median, the last run stays.
      if (median || !figures.median) {
        figures = {to_ms(run.GetAdjustedRealTime(), run.time_unit),
                   to_ms(run.GetAdjustedCPUTime(), run.time_unit), median};
      }
    }
  }
}

void SummaryReporter::Finalize() {
  ConsoleReporter::Finalize();
  std::printf("\nSummary (medians where repeated)\n");
  const auto* game = find("BM_StartupGame");
  const auto* empty = find("BM_StartupEmptyWindow");
  // The ratio needs both start-up figures, so a run that filtered out either one prints no such
  // line.
  if (game && empty) {
    std::printf("  start-up to first frame: game %.2f ms, empty window %.2f ms, ratio %.2f\n",
                game->real_ms, empty->real_ms, game->real_ms / empty->real_ms);
  }
  print_cpu("one human move", "BM_HumanMove");
  print_cpu("one computer turn", "BM_ComputerTurn");
  print_cpu("whole computer game", "BM_WholeComputerGame");
  for (const char* size : {"10", "100"}) {
    const std::string label = std::string("roster ") + size + ": add one player";
    // These names must match the registered arguments and suffixes, or the line silently
    // disappears.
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

double SummaryReporter::to_ms(double value, benchmark::TimeUnit unit) {
  // The multiplier is units per second: 2500 microseconds give 2500 * 1000 / 1000000 = 2.5 ms.
  return value * 1e3 / benchmark::GetTimeUnitMultiplier(unit);
}

const SummaryReporter::Figures* SummaryReporter::find(const std::string& prefix) const {
  for (const auto& [name, figures] : _figures) {
    // The prefix must end the name or be followed by a slash, so BM_AddPlayer/10 doesn't pick up
    // BM_AddPlayer/100. Among several matches, the first in the map's sorted order wins.
    if (name.rfind(prefix, 0) == 0 &&
        (name.size() == prefix.size() || name[prefix.size()] == '/')) {
      return &figures;
    }
  }
  return nullptr;
}

void SummaryReporter::print_cpu(const char* label, const std::string& name) const {
  // A benchmark that wasn't run has no entry and is left out.
  if (const Figures* figures = find(name)) {
    std::printf("  %-44s %10.3f ms CPU\n", label, figures->cpu_ms);
  }
}

}  // namespace tollmark
