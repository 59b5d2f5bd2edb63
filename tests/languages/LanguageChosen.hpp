// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TranslatedLanguages.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {

// The game's languages. English is the language the window was laid out in,
// kept as it always was (its longest space name runs out of the current
// player's box); the others are fitted into the room it leaves.
inline std::vector<std::string> all_languages() {
  std::vector<std::string> codes = translated_languages();
  codes.insert(codes.begin(), "en");
  return codes;
}
// The translations, and the stretched English that stands for a language yet
// to come.
inline std::vector<std::string> translated_and_stretched() {
  std::vector<std::string> codes = translated_languages();
  codes.push_back("stretched");
  return codes;
}

// The language of the test's parameter, chosen before the window is built
// (a base constructed before the game's fixture) and left for English after.
class LanguageChosen : public ::testing::WithParamInterface<std::string> {
 protected:
  LanguageChosen() {
    const std::string code = GetParam();
    const bool chosen = code == "stretched"
                            ? language::choose_catalogue(TOLLMARK_STRETCHED_CATALOGUE)
                            : language::choose(code);
    EXPECT_TRUE(chosen) << "no catalogue for " << code;
  }
  ~LanguageChosen() { language::choose("en"); }
};

}  // namespace tollmark
