// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.hpp"

namespace tollmark {
namespace {

using Action = CommandLine::Action;

struct Case {
  std::vector<std::string_view> arguments;
  Action action;
  std::string error;
};

// Shows a case by its arguments in the test's name and report.
void PrintTo(const Case& c, std::ostream* os) {
  *os << "tollmark";
  for (const std::string_view argument : c.arguments) {
    *os << ' ' << argument;
  }
}

class ParseCommandLine : public ::testing::TestWithParam<Case> {};

TEST_P(ParseCommandLine, ReadsTheArguments) {
  const Case& c = GetParam();
  const CommandLine command = parse_command_line(c.arguments);
  EXPECT_EQ(command.action, c.action);
  EXPECT_EQ(command.error, c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParseCommandLine,
    ::testing::Values(
        Case{{}, Action::kPlay, ""}, Case{{"--help"}, Action::kHelp, ""},
        Case{{"-h"}, Action::kHelp, ""}, Case{{"--version"}, Action::kVersion, ""},
        // The toolkit's options, their values and their other spellings pass.
        Case{{"-platform", "offscreen", "-style=Fusion", "--display", ":3", "-reverse"},
             Action::kPlay,
             ""},
        // A toolkit option's value is not read as an option of its own.
        Case{{"-title", "--version"}, Action::kPlay, ""},
        Case{{"-style", "Fusion", "--help"}, Action::kHelp, ""},
        Case{{"-platform"}, Action::kMisuse, "option '-platform' needs a value"},
        Case{{"-platform=offscreen"}, Action::kMisuse, "unknown option '-platform=offscreen'"},
        Case{{"--bogus"}, Action::kMisuse, "unknown option '--bogus'"},
        Case{{"--help=all"}, Action::kMisuse, "unknown option '--help=all'"},
        Case{{"-"}, Action::kMisuse, "unexpected argument '-'"},
        Case{{"savegame"}, Action::kMisuse, "unexpected argument 'savegame'"},
        Case{{"--", "--help"}, Action::kMisuse, "unexpected argument '--help'"},
        // The first thing that decides wins.
        Case{{"--bogus", "--help"}, Action::kMisuse, "unknown option '--bogus'"},
        Case{{"--version", "--bogus"}, Action::kVersion, ""}));

}  // namespace
}  // namespace tollmark
