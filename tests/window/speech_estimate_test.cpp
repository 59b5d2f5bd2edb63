// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// How long a screen reader takes to say the game's sentences, as the game
// estimates it, against how long it took: each sentence below was told by the
// game under Orca 43 on its default settings (espeak-ng through
// speech-dispatcher), and timed from speech-dispatcher's stamps of its first
// and last sound. To measure again: run e2e.orca with ORCA_KEEP=DIR and take
// DIR/*/spoken.tsv.
//
// The translations were not timed through the screen reader: each sentence
// was said by espeak-ng itself, the synthesiser the screen reader drives, at
// the rate the speech server gives it, and its time scaled by the factor that
// brings espeak-ng's English to the screen reader's. To measure again: run
// bench/speech_rates.py, which writes translations/speech-<code>.tsv.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "TranslatedLanguages.hpp"
#include "window/Phrases.hpp"
#include "window/SpeechTime.hpp"
#include "window/toolkit/Language.hpp"

namespace tollmark {
namespace {

// Holds speech_ms against recorded durations, with one checker shared by English and the
// translations. expect_close takes a span of rows, estimates the sound of each sentence, and
// bounds both the error of each row and the mean over them all. The English rows are compiled in,
// while a translation's are read from its file by measured_for. The translated test switches the
// language through Speaking first, so that its estimates are made while that language is chosen,
// and the switch is undone when the test ends. A row only points at its sentence, so the owner of
// the text must outlive it.
struct Spoken {
  // Sound alone, without the pause that speech_ms adds, so the two can be compared only after
  // estimate_of_sound has taken that pause off.
  int ms;
  // Not owned: it points at a literal in kMeasured or into a string held by Measured::sentences.
  const char* sentence;
};

// Sorted by time for the reader's sake; the check only sums over the rows, so their order does not
// change its result. The estimate is made from this very text, so a sentence must stay as it was
// spoken, commas and full stop included.
constexpr Spoken kMeasured[] = {
    {541, R"(Ann's turn.)"},
    {663, R"(2 Werewolf Ridge.)"},
    {725, R"(6 Zombie Inn.)"},
    {826, R"(2 Mimics Mouth.)"},
    {893, R"(Dee 3 Elves Keep.)"},
    {894, R"(3 Unicorn Falls.)"},
    {896, R"(4 Wyvern Woods.)"},
    {896, R"(5 Trolls Tower.)"},
    {897, R"(1 Halfling Holm.)"},
    {897, R"(3 Mages Fire.)"},
    {898, R"(2 Halfling Holm.)"},
    {898, R"(5 Werewolf Ridge.)"},
    {898, R"(Hal 3 Elves Keep.)"},
    {899, R"(2 Warlocks Cove.)"},
    {899, R"(4 Trolls Tower.)"},
    {899, R"(5 Warlocks Cove.)"},
    {899, R"(6 Dwarves Mine.)"},
    {901, R"(1 Vampires Crypt.)"},
    {950, R"(1 Dwarves Mine.)"},
    {1128, R"(4 Skeletons Grave.)"},
    {1142, R"(5 Skeletons Grave.)"},
    {1196, R"(1 Elves Keep for sale.)"},
    {1196, R"(2 Dragons Lair for sale.)"},
    {1196, R"(4 Gnomes Guild for sale.)"},
    {1199, R"(4 Goblin Cave for sale.)"},
    {1200, R"(2 Giants Hill for sale.)"},
    {1200, R"(3 Gnomes Guild for sale.)"},
    {1242, R"(3 Elves Keep for sale.)"},
    {1420, R"(Cid leads with 1000.)"},
    {1427, R"(1 Goblin Cave for sale.)"},
    {1428, R"(1 Giants Hill for sale.)"},
    {1494, R"(3 Hydras Hideout for sale.)"},
    {1497, R"(6 Gnomes Guild for sale.)"},
    {1498, R"(5 Giants Hill for sale.)"},
    {1499, R"(6 Goblin Cave for sale.)"},
    {1499, R"(Cid and Dee lead with 1000.)"},
    {1506, R"(1 Hydras Hideout for sale.)"},
    {1613, R"(5 GO, plus 200.)"},
    {1798, R"(4 Kobolds Stronghold for sale.)"},
    {1846, R"(The game is over, the window closes.)"},
    {2161, R"(6 Dragons Lair, plus 200.)"},
    {2254, R"(2 Druids Camp, plus 200, for sale.)"},
    {2258, R"(5 Elves Keep, plus 200, for sale.)"},
    {2623, R"(1 Lichs Domain, paid Dee 150.)"},
    {2645, R"(5 Fairy Meadow, plus 200, for sale.)"},
    {2656, R"(Ann bought Dragons Lair, has 750.)"},
    {2919, R"(Dee leads with 88325.)"},
    {2951, R"(Ann bought Gnomes Guild, has 625.)"},
    {2996, R"(Dee leads with 90675.)"},
    {3154, R"(2 Kobolds Stronghold, paid Hal 150.)"},
    {3205, R"(3 Kobolds Stronghold, paid Cid 150.)"},
    {3714, R"(Bob 4 Fairy Meadow, Cid 4 Fairy Meadow, Dee 4 Goblin Cave.)"},
    {3777, R"(Bob 3 Zombie Inn, Cid 2 Zombie Inn, Dee 3 Warlocks Cove.)"},
    {3873, R"(Bob 5 Ghouls Gate, Cid 6 Gnomes Guild, Dee 4 Goblin Cave.)"},
    {3948, R"(Bob 1 Halfling Holm, Cid 3 Halfling Holm, Dee 1 Ghouls Gate.)"},
    {3979, R"(Bob 3 Druids Camp, Cid 3 Dragons Lair, Dee 4 Goblin Cave.)"},
    {4085, R"(Bob 6 Warlocks Cove, Cid 1 Halfling Holm, Dee 3 Elves Keep.)"},
    {4217, R"(Bob 6 Goblin Cave, Cid 5 Mimics Mouth, Dee 6 Goblin Cave.)"},
    {4230, R"(Dee gets a fortune of 100000, Bob and Cid are left with 25.)"},
    {4362, R"(Bob 4 Dwarves Mine, Cid 3 Unicorn Falls, Dee 6 Warlocks Cove.)"},
    {4374, R"(Bob paid Dee 175 and is bankrupt, Dee has won the game.)"},
    {4382, R"(Cid paid Dee 175 and is bankrupt, Dee has won the game.)"},
    {4688, R"(Bob 4 Hydras Hideout, Cid 3 Hydras Hideout, Dee 3 Kobolds Stronghold.)"},
    {4817, R"(Bob 1 Kobolds Stronghold, Cid 2 Lichs Domain, Dee buys, 2 Mimics Mouth.)"},
    {4831, R"(Bob paid Dee 25 and is bankrupt, Dee leads with 94800.)"},
    {4916, R"(Bob 2 Unicorn Falls, Cid 6 Warlocks Cove, Dee 2 GO, plus 200.)"},
    {5020, R"(Bob 2 Druids Camp, Cid 3 Dragons Lair, paid Ann 50, Dee 3 Giants Hill.)"},
    {5043, R"(Bob 6 Dwarves Mine, Cid buys, 5 Dwarves Mine, Dee 5 Dwarves Mine.)"},
    {5077, R"(Bob 3 GO, plus 200, Cid 2 Kobolds Stronghold, Dee 5 Ogres Pit.)"},
    {5242, R"(Bob 5 Hydras Hideout, Cid 6 Kobolds Stronghold, Dee 3 Kobolds Stronghold.)"},
    {5244, R"(Bob 3 Warlocks Cove, Cid 1 Werewolf Ridge, Dee 6 Fairy Meadow, plus 200.)"},
    {5587, R"(Bob 1 Lichs Domain, Cid buys Lichs Domain, 3 Skeletons Grave, Dee 5 Unicorn Falls.)"},
    {5796, R"(Cid paid Dee 75 and is bankrupt, Dee leads with 95275.)"},
    {9036,
     R"(Bob 1 Dragons Lair, Cid 4 Gnomes Guild, Dee 1 GO, Eve 3 Druids Camp, Fay 4 Zombie Inn, Gus 3 Halfling Holm, Hal 3 Dragons Lair.)"},
    {9709,
     R"(Bob 5 Ghouls Gate, Cid 2 Dragons Lair, Dee 3 Elves Keep, Eve 6 Gnomes Guild, Fay 2 Dragons Lair, Gus 6 Gnomes Guild, Hal 6 Giants Hill.)"},
    {9726,
     R"(Bob 5 Ghouls Gate, Cid 5 Ghouls Gate, Dee 6 Gnomes Guild, Eve 4 Fairy Meadow, Fay 1 Druids Camp, Gus 3 Elves Keep, Hal 4 Goblin Cave.)"},
    {9755,
     R"(Bob 1 Werewolf Ridge, Cid 6 Werewolf Ridge, Dee 1 Zombie Inn, Eve 1 Zombie Inn, Fay 1 Lichs Domain, Gus 2 Vampires Crypt, Hal 5 Zombie Inn.)"},
    {10047,
     R"(Bob 1 Halfling Holm, Cid 4 Halfling Holm, Dee 3 Druids Camp, Eve 6 Goblin Cave, Fay 1 Halfling Holm, Gus 5 Elves Keep, Hal 2 Fairy Meadow.)"},
    {10206,
     R"(Bob 5 Druids Camp, Cid 6 Dragons Lair, Dee 4 Halfling Holm, Eve 3 Warlocks Cove, Fay 5 Trolls Tower, Gus 3 Werewolf Ridge, Hal 4 Halfling Holm.)"},
    {10513,
     R"(Bob 4 Hydras Hideout, Cid 1 Gnomes Guild, Dee 3 Hydras Hideout, Eve 3 Goblin Cave, Fay 1 Dragons Lair, Gus 4 Goblin Cave, Hal 3 Kobolds Stronghold.)"},
    {10647,
     R"(Bob 2 Goblin Cave, Cid 4 Gnomes Guild, Dee 4 Goblin Cave, Eve 2 Giants Hill, Fay 6 Giants Hill, Gus 4 Kobolds Stronghold, Hal 6 Skeletons Grave.)"},
    {10960,
     R"(Bob 4 Wyvern Woods, Cid 1 Hydras Hideout, Dee buys Lichs Domain, 4 Dwarves Mine, Eve 5 Ogres Pit, Fay 2 Gnomes Guild, Gus 1 Mimics Mouth, Hal 1 Mimics Mouth.)"},
    {11047,
     R"(Bob 1 Zombie Inn, Cid 6 Dwarves Mine, Dee 4 Wyvern Woods, Eve 6 Wyvern Woods, Fay 4 Kobolds Stronghold, Gus buys, 4 Trolls Tower, Hal 3 Dwarves Mine.)"},
    {11135,
     R"(Bob buys, 4 Trolls Tower, Cid 4 Trolls Tower, Dee 3 Mimics Mouth, paid Bob, Eve 5 Wyvern Woods, Fay 6 Trolls Tower, Gus 3 Trolls Tower, Hal 5 Zombie Inn.)"},
    {11165,
     R"(Bob 5 Werewolf Ridge, Cid 1 Unicorn Falls, Dee 5 Unicorn Falls, Eve 6 GO, plus 200, Fay 6 Mages Fire, Gus 2 Vampires Crypt, Hal 4 Halfling Holm.)"},
    {11238,
     R"(Bob 5 Mimics Mouth, Cid 6 Mimics Mouth, Dee 2 Hydras Hideout, Eve 6 Skeletons Grave, Fay 2 Kobolds Stronghold, Gus buys, 3 Ogres Pit, Hal 1 Dwarves Mine.)"},
    {11525,
     R"(Bob 6 Dwarves Mine, Cid 2 Giants Hill, Dee 2 Lichs Domain, Eve 1 Giants Hill, Fay 2 Fairy Meadow, Gus 4 Lichs Domain, Hal buys Kobolds Stronghold, 1 Lichs Domain.)"},
    {11775,
     R"(Bob 2 Warlocks Cove, Cid 3 Zombie Inn, Dee 6 Warlocks Cove, Eve 1 Druids Camp, Fay 1 Warlocks Cove, Gus 5 Warlocks Cove, Hal 3 Dragons Lair, plus 200.)"},
    {15716,
     R"(Last round. Ann rolled 1 to Elves Keep, has 1050. Bob rolled 3 to GO, collected 200 at GO, has 400. Cid rolled 2 to Kobolds Stronghold, has 750. Dee rolled 5 to Ogres Pit, has 400.)"},
    {15850,
     R"(Last round. Ann rolled 6 to Goblin Cave, has 1100. Bob rolled 6 to Goblin Cave, has 250. Cid rolled 5 to Mimics Mouth, has 475. Dee rolled 6 to Goblin Cave, has 650.)"},
};

// The estimate counts the silence before the next sentence too.
int estimate_of_sound(const std::string& sentence) {
  // With no words to say, only that silence is left, so the difference is the sound. If speech_ms
  // gave 1100 for a sentence and 300 for the empty one, 800 would be compared with the row.
  return speech_ms(sentence) - speech_ms("");
}

// Within `most_ms` each, and on the whole neither fast nor slow: a rate 5% off
// would put the mean error past 0.15 s.
void expect_close(std::span<const Spoken> measured, int most_ms) {
  // Errors are added with their signs, so scatter cancels out and a steady lean to one side
  // remains.
  long long total_error = 0;
  for (const Spoken& spoken : measured) {
    SCOPED_TRACE(spoken.sentence);
    // Positive when the estimate is too long: 1300 estimated for a row of 1196 is an error of 104.
    const int error = estimate_of_sound(spoken.sentence) - spoken.ms;
    // EXPECT rather than ASSERT, so that the loop goes on and the mean still covers all the rows.
    EXPECT_LE(std::abs(error), most_ms);
    total_error += error;
  }
  // Made signed before dividing: with an unsigned count, a negative total would turn into a huge
  // positive number. The count must not be zero, which the callers see to.
  const auto count = static_cast<long long>(measured.size());
  // The division drops the fraction, so a total of -15090 over 100 rows counts as -150 and passes.
  EXPECT_LE(std::abs(total_error / count), 150) << "mean error " << total_error / count << " ms";
}

// Chooses no language itself: it needs English to be in force, which is why Speaking goes back to
// it.
TEST(SpeechEstimateTest, KeepsToMeasuredSpeech) {
  // The same allowance at any length: the row of 15850 ms accepts estimates from 15250 to 16450.
  expect_close(kMeasured, 600);
}

// A language for one test: the others in this program expect English.
class Speaking {
 public:
  // The result is kept for the test to check, since ASSERT macros cannot be used in a constructor.
  explicit Speaking(const std::string& code) : _chosen(language::choose(code)) {}
  // Runs as well when an ASSERT leaves the test early. It goes back to English, not to the
  // language chosen before, so two of these must not be nested.
  ~Speaking() { language::choose("en"); }
  // A copy would switch back to English when it died, while the first object was still in use.
  Speaking(const Speaking&) = delete;
  Speaking& operator=(const Speaking&) = delete;

  bool chosen() const { return _chosen; }

 private:
  bool _chosen;
};

// A language's measured sentences, as bench/speech_rates.py wrote them in
// translations/speech-<code>.tsv: a "most" line, then milliseconds and
// sentence a line.
struct Measured {
  // Stays 0 when the file has no "most" line, and then an error of even 1 ms fails.
  int most_ms = 0;
  // Must not grow or change once `spoken` is filled, or the pointers there would dangle.
  std::vector<std::string> sentences;
  // A copied Measured would still point into the strings of the one it was copied from; a moved
  // one keeps the strings where they are.
  std::vector<Spoken> spoken;  // pointing into `sentences`
};

// Works in two passes: the first collects times and sentences, the second ties them together by
// index once the strings have stopped moving.
Measured measured_for(const std::string& code) {
  Measured measured;
  // A file that cannot be opened raises no error here: the loop reads nothing, and the empty
  // result fails the test's check on the number of rows.
  std::ifstream file(std::string(TOLLMARK_TRANSLATIONS_DIR) + "/speech-" + code + ".tsv");
  std::vector<int> ms;
  for (std::string line; std::getline(file, line);) {
    const std::size_t tab = line.find('\t');
    // Skips comments and whatever has no tab, blank lines among them.
    if (line.starts_with('#') || tab == std::string::npos) {
      continue;
    }
    // Has to come before the general case, where std::stoi would throw on the word "most".
    if (line.starts_with("most\t")) {
      measured.most_ms = std::stoi(line.substr(tab + 1));
    } else {
      // Both lists grow together, so index i means the same line in each. "1200", a tab and
      // "Hello." give 1200 and "Hello."; a further tab would stay in the sentence.
      ms.push_back(std::stoi(line.substr(0, tab)));
      measured.sentences.push_back(line.substr(tab + 1));
    }
  }
  // Taking c_str() in the first loop would not do: a growing vector moves its strings, and a short
  // string can keep its characters inside the object that moves.
  for (std::size_t i = 0; i < ms.size(); ++i) {
    measured.spoken.push_back({ms[i], measured.sentences[i].c_str()});
  }
  return measured;
}

class SpeechEstimateInTranslationTest : public testing::TestWithParam<std::string> {};

TEST_P(SpeechEstimateInTranslationTest, KeepsToMeasuredSpeech) {
  // Needs a name: a temporary would be destroyed at the end of this statement, and the estimates
  // below would be made in English.
  const Speaking speaking(GetParam());
  ASSERT_TRUE(speaking.chosen());
  const Measured measured = measured_for(GetParam());
  // An ASSERT, because going on with no rows would divide by zero in the mean.
  ASSERT_GE(measured.spoken.size(), 10u) << "measure the language: bench/speech_rates.py";
  // The limit for each row comes from the language's own file; the limit of 150 ms on the mean is
  // the same as for English.
  expect_close(measured.spoken, measured.most_ms);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, SpeechEstimateInTranslationTest,
                         testing::ValuesIn(translated_languages()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           // The language code becomes the end of the test's name, where
                           // GoogleTest takes only letters, digits and underscores, and no name
                           // twice.
                           return info.param;
                         });

}  // namespace
}  // namespace tollmark
