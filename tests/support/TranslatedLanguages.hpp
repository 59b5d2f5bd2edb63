// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace tollmark {

// The languages the game is translated into, as the build found them in
// translations/ (TOLLMARK_TRANSLATED_LANGUAGES, "ar,de,...").
inline std::vector<std::string> translated_languages() {
  std::vector<std::string> codes;
  std::stringstream list(TOLLMARK_TRANSLATED_LANGUAGES);
  for (std::string code; std::getline(list, code, ',');) {
    codes.push_back(code);
  }
  return codes;
}

}  // namespace tollmark
