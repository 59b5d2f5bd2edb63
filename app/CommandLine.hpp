// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// The program's own command-line options. They are read before the windowing
// toolkit starts, so asking for help or the version needs no display.

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace tollmark {

inline constexpr std::string_view kProgramName = "tollmark";

struct CommandLine {
  enum class Action { kPlay, kHelp, kVersion, kMisuse };
  Action action = Action::kPlay;
  // For kMisuse: what was wrong, in one line.
  std::string error;
};

// `arguments` are those after the program's name. The toolkit's standard
// options (-platform NAME, -style NAME, -display NAME, ...) are passed over:
// the toolkit reads them itself when it starts.
CommandLine parse_command_line(std::span<const std::string_view> arguments);

// Answers --help and --version on `out` and misuse on `err`, and returns the
// exit status; returns nothing when the command line asks to play.
std::optional<int> answer_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err);

}  // namespace tollmark
