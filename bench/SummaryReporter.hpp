// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace tollmark {

// Prints the usual table, then the figures the targets are about: medians
// when the runs were repeated, the single run otherwise.
class SummaryReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  struct Figures {
    double real_ms = 0;
    double cpu_ms = 0;
    bool median = false;
  };

  static double to_ms(double value, benchmark::TimeUnit unit);
  const Figures* find(const std::string& prefix) const;
  void print_cpu(const char* label, const std::string& name) const;

  std::map<std::string, Figures> _figures;
};

}  // namespace tollmark
