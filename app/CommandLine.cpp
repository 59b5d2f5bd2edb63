// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "app/CommandLine.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "window/toolkit/Language.hpp"

namespace tollmark {

namespace {

using language::fill;
using language::translated;

std::string usage() {
  //: The answer to --help. Keep the options and the names in capitals as they
  //: are; the columns line up in a terminal.
  return translated(
      "CommandLine",
      "Usage: tollmark [OPTION]...\n"
      "A fantasy property-trading board game for several players sharing one computer.\n"
      "It opens the game's window: add players at the bottom right, then roll the dice.\n"
      "\n"
      "Options:\n"
      "  -h, --help     show this help and exit\n"
      "      --version  show the version and exit\n"
      "\n"
      "The toolkit's standard options work too, among them:\n"
      "  -platform NAME     where to show the window, e.g. xcb (X11) or wayland\n"
      "  -display DISPLAY   the X display to open (instead of $DISPLAY)\n"
      "  -geometry WxH+X+Y  the window's size and place on X11\n"
      "  -style NAME        the look of the buttons, e.g. Fusion\n"
      "\n"
      "Keys, wherever the keyboard is in the window:\n"
      "  F2          the last round again; pressed twice, the recent moves\n"
      "  Ctrl+Plus   zoom the board in\n"
      "  Ctrl+Minus  zoom the board out\n"
      "  Ctrl+0      the board back to the size that fits the window\n"
      "  Ctrl+H      high contrast on or off\n"
      "\n"
      "The window opens on the display that DISPLAY (X11) or WAYLAND_DISPLAY names;\n"
      "QT_QPA_PLATFORM chooses the platform. Nothing is saved.\n"
      "See tollmark(6) for the rules.\n");
}

enum class Value {
  kNone,          // -reverse
  kNext,          // -platform NAME
  kNextOrJoined,  // -style NAME or -style=NAME
};

struct ToolkitOption {
  std::string_view name;  // without the leading dash
  Value value;
};

// The toolkit's standard options as it reads them: each with one dash or
// two, and the given ones also as NAME=VALUE. Options that only the X11
// platform reads are here too, so they get through whichever platform starts.
// Qt has no list of them to ask for: it takes them out of the command line
// only while its platform starts, which needs a display, and a mistyped
// option is answered before any display is opened.
constexpr std::array kToolkitOptions = {
    ToolkitOption{"platform", Value::kNext},
    ToolkitOption{"platformpluginpath", Value::kNext},
    ToolkitOption{"platformtheme", Value::kNext},
    ToolkitOption{"plugin", Value::kNext},
    ToolkitOption{"qwindowgeometry", Value::kNext},
    ToolkitOption{"qwindowicon", Value::kNext},
    ToolkitOption{"qwindowtitle", Value::kNext},
    ToolkitOption{"reverse", Value::kNone},
    ToolkitOption{"session", Value::kNext},
    ToolkitOption{"style", Value::kNextOrJoined},
    ToolkitOption{"stylesheet", Value::kNextOrJoined},
    ToolkitOption{"widgetcount", Value::kNone},
    ToolkitOption{"display", Value::kNext},
    ToolkitOption{"geometry", Value::kNext},
    ToolkitOption{"title", Value::kNext},
    ToolkitOption{"icon", Value::kNext},
    ToolkitOption{"name", Value::kNext},
    ToolkitOption{"visual", Value::kNext},
    ToolkitOption{"nograb", Value::kNone},
    ToolkitOption{"dograb", Value::kNone},
};

const ToolkitOption* find_toolkit_option(std::string_view name) {
  const auto* found =
      std::find_if(kToolkitOptions.begin(), kToolkitOptions.end(),
                   [name](const ToolkitOption& option) { return option.name == name; });
  return found == kToolkitOptions.end() ? nullptr : found;
}

CommandLine misuse(std::string error) {
  return {CommandLine::Action::kMisuse, std::move(error)};
}

}  // namespace

CommandLine parse_command_line(std::span<const std::string_view> arguments) {
  bool options_ended = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (options_ended || argument.size() < 2 || argument[0] != '-') {
      return misuse(fill(translated("CommandLine", "unexpected argument '%1'"), {argument}));
    }
    if (argument == "--") {
      options_ended = true;
      continue;
    }
    if (argument == "-h" || argument == "--help") {
      return {CommandLine::Action::kHelp, {}};
    }
    if (argument == "--version") {
      return {CommandLine::Action::kVersion, {}};
    }
    const std::string_view name = argument.substr(argument.starts_with("--") ? 2 : 1);
    const std::size_t equals = name.find('=');
    const bool joined = equals != std::string_view::npos;
    const ToolkitOption* option = find_toolkit_option(name.substr(0, equals));
    if (option == nullptr || (joined && option->value != Value::kNextOrJoined)) {
      return misuse(fill(translated("CommandLine", "unknown option '%1'"), {argument}));
    }
    if (option->value != Value::kNone && !joined) {
      if (i + 1 == arguments.size()) {
        return misuse(fill(translated("CommandLine", "option '%1' needs a value"), {argument}));
      }
      ++i;
    }
  }
  return {};
}

std::optional<int> answer_command_line(int argc, const char* const* argv, std::ostream& out,
                                       std::ostream& err) {
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  const CommandLine command = parse_command_line(arguments);
  switch (command.action) {
    case CommandLine::Action::kPlay:
      return std::nullopt;
    case CommandLine::Action::kHelp:
      out << usage();
      return 0;
    case CommandLine::Action::kVersion:
      out << kProgramName << ' ' << TOLLMARK_VERSION << '\n';
      return 0;
    case CommandLine::Action::kMisuse:
      err << kProgramName << ": " << command.error << '\n'
          << fill(translated("CommandLine", "Try '%1 --help' for more information."),
                  {kProgramName})
          << '\n';
      return 2;
  }
  return 2;
}

}  // namespace tollmark
