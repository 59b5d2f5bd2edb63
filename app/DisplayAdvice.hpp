// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// What to tell a player whose display could not be opened. Worked out before
// the toolkit starts, from the command line and the environment, since the
// toolkit takes its own options out of the command line as it starts.

#include <string>

namespace tollmark {

// The platform named on the command line (-platform NAME) or in
// QT_QPA_PLATFORM, or "" when none is.
std::string chosen_platform(int argc, const char* const* argv);

// One line of what would help, the ways joined by commas: only what would,
// and never a variable that is already set. The platform a user chose is
// theirs to change, but the displays it needs are still worth naming.
std::string display_advice(const std::string& platform, bool wayland_platform_installed);

}  // namespace tollmark
