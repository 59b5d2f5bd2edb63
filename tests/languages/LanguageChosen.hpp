#pragma once

#include <gtest/gtest.h>

#include <string>

#include "window/toolkit/Language.hpp"

namespace tollmark {

// The game's languages, and the stretched English that stands for a
// language yet to come. English is the language the window was laid out in,
// kept as it always was (its longest space name runs out of the current
// player's box); the others are fitted into the room it leaves.
inline constexpr const char* kLanguages[] = {"en", "de", "fr", "es", "ar"};
inline constexpr const char* kTranslatedAndStretched[] = {"de", "fr", "es", "ar", "stretched"};

// The language of the test's parameter, chosen before the window is built
// (a base constructed before the game's fixture) and left for English after.
class LanguageChosen : public ::testing::WithParamInterface<const char*> {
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
