// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// What a player types and what a reader hears, in each language: a colour
// typed in the player's language is understood as well as in English, and
// the screen reader finds the window's parts by their names in the language.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "LanguageChosen.hpp"
#include "tools/QtAccess.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {
namespace {

class InLanguageTest : public LanguageChosen, public GameFixture {
 protected:
  static std::vector<std::string> names_under(QAccessibleInterface* from) {
    std::vector<std::string> names;
    for (int i = 0; i < from->childCount(); ++i) {
      QAccessibleInterface* child = from->child(i);
      names.push_back(child->text(QAccessible::Name).toStdString());
      const std::vector<std::string> deeper = names_under(child);
      names.insert(names.end(), deeper.begin(), deeper.end());
    }
    return names;
  }
  // Whether a reader finds something whose name starts with `start`.
  bool reader_finds(const std::string& start) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&qt_widget(top_level()));
    for (const std::string& name : names_under(window)) {
      if (name.starts_with(start)) {
        return true;
      }
    }
    return false;
  }
};

TEST_P(InLanguageTest, AColourIsTypedInTheLanguageOrInEnglish) {
  struct Case {
    std::string typed;
    std::string drawn;
  };
  // The automatic colour of the n-th player is the n-th option: the
  // third is purple.
  const Case cases[] = {
      {language::translated("Colour", "cyan"), "cyan"},
      {"brown", "brown"},
      {language::translated("Colour", "orange") + "x", "purple"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(canvas().fill(token(add_player("P", c.typed))), c.drawn);
  }
}

TEST_P(InLanguageTest, AReaderFindsThePartsByTheirNamesInTheLanguage) {
  add_player("Ann");
  const std::string go = language::translated("Space", "GO");
  const std::string dragon = language::translated("Shape", "Dragon");
  for (const std::string& start :
       {language::translated("Phrases", "playing area"), language::translated("Phrases", "board"),
        language::translated("Phrases", "new player name"),
        language::translated("Controls", "roll dice"),
        language::fill(language::translated("Phrases", "%1, collect %2 on passing"),
                       {go, language::number(200)}),
        language::fill(language::translated("Phrases", "%1, %2, on %3"), {"Ann", dragon, go}),
        language::translated("Phrases", "recent moves, newest first")}) {
    EXPECT_TRUE(reader_finds(start)) << "nothing named " << start << "...";
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguageTest, ::testing::ValuesIn(all_languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tollmark
