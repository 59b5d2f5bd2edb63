// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The same rounds told in each language: every computer player who moved is
// named, and a round of a human and three computer players is told in the
// time it has (the speaking time as the language's voice takes it).

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "LanguageChosen.hpp"
#include "tools/QtAccess.hpp"
#include "window/Phrases.hpp"
#include "window/SpeechTime.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {
namespace {

// A round of a human and three computer players is said within this.
constexpr int kRoundMs = 8000;

class NarrationInLanguageTest : public LanguageChosen, public GameFixture {
 protected:
  std::vector<std::string> heard() { return _told.since_last(canvas()); }

 private:
  NewlyTold _told;
};

TEST_P(NarrationInLanguageTest, EachRoundNamesItsMoversInItsTime) {
  add_player("Ann");
  for (const char* name : {"Bob", "Cid", "Dee"}) {
    add_player(name, "", true);
  }
  logic().set_cur_player("Ann");
  // The same draws in every language: the same game.
  random().set_fallback([n = 0](int low, int high) mutable {
    ++n;
    return low + (n * 7 + n / 3) % (high - low + 1);
  });
  heard();
  int rounds = 0;
  for (int roll = 0; roll < 20 && logic().get_cur_player_name() == "Ann"; ++roll) {
    std::vector<std::string> movers;
    for (const char* name : {"Bob", "Cid", "Dee"}) {
      if (game().get_player_account_balance(name) > 0) {
        movers.push_back(name);
      }
    }
    click("roll dice");
    const std::vector<std::string> sentences = heard();
    if (top_level().is_closed() || game().get_player_account_balance("Ann") <= 0) {
      break;
    }
    ASSERT_FALSE(sentences.empty());
    // The first is Ann's own move, said as her token walks; the rest is the
    // round, said before she rolls again.
    const std::string round = std::accumulate(
        sentences.begin() + 1, sentences.end(), std::string(),
        [](std::string all, const auto& one) { return all.empty() ? one : all + " " + one; });
    SCOPED_TRACE(sentences.front() + " | " + round);
    for (const std::string& mover : movers) {
      EXPECT_NE(round.find(mover), std::string::npos) << mover << " is not named";
    }
    int ms = 0;
    for (std::size_t i = 1; i < sentences.size(); ++i) {
      ms += speech_ms(sentences[i]);
    }
    EXPECT_LE(ms, kRoundMs);

    ++rounds;
  }
  EXPECT_GE(rounds, 8);
}

// A sentence starts with a capital, an accented one too ("À Ann de jouer.").
TEST(SentenceInLanguageTest, StartsWithACapital) {
  struct Case {
    const char* language;
    std::string name;
  };
  for (const Case& c : {Case{"en", "ann"}, Case{"fr", "Ann"}}) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(language::choose(c.language));
    const std::string turn = language::fill(language::translated("Phrases", "%1's turn"), {c.name});
    const std::string told = phrases::turn(c.name, false);
    EXPECT_EQ(told, language::fill(language::translated("Phrases", "%1."),
                                   {language::capitalised(turn)}));
    EXPECT_NE(told, language::fill(language::translated("Phrases", "%1."), {turn})) << "no capital";
  }
  language::choose("en");
}

INSTANTIATE_TEST_SUITE_P(Languages, NarrationInLanguageTest, ::testing::ValuesIn(all_languages()),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace tollmark
