// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Answers how the game writes in a language, for scripts that build its
// sentences outside the game (bench/speech_rates.py): a query a line on
// standard input, its answer a line on standard output.
//
//   in_language LANGUAGE
//     number N                      N as the game writes an amount
//     text CONTEXT<TAB>SOURCE<TAB>N the catalogue's text for N, its plural
//                                   form chosen and %n filled in

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

#include "window/toolkit/Language.hpp"

int main(int argc, char** argv) {
  using namespace tollmark;
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s LANGUAGE < QUERIES\n", argv[0]);
    return 2;
  }
  QCoreApplication app(argc, argv);
  if (!language::choose(argv[1])) {
    std::fprintf(stderr, "%s: no catalogue for '%s'\n", argv[0], argv[1]);
    return 2;
  }
  for (std::string line; std::getline(std::cin, line);) {
    if (line.starts_with("number ")) {
      std::cout << language::number(std::stoll(line.substr(7))) << '\n';
    } else if (line.starts_with("text ")) {
      const std::string rest = line.substr(5);
      const std::size_t first = rest.find('\t');
      const std::size_t second = rest.find('\t', first + 1);
      if (first == std::string::npos || second == std::string::npos) {
        std::fprintf(stderr, "%s: a text query is CONTEXT, SOURCE and N, tab-separated\n", argv[0]);
        return 2;
      }
      const std::string context = rest.substr(0, first);
      const std::string source = rest.substr(first + 1, second - first - 1);
      std::cout << language::translated(context.c_str(), source.c_str(), nullptr,
                                        std::stoi(rest.substr(second + 1)))
                << '\n';
    } else {
      std::fprintf(stderr, "%s: no such query: %s\n", argv[0], line.c_str());
      return 2;
    }
    std::cout.flush();
  }
  return 0;
}
