// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Random play through the real widgets: seeded runs of clicks and typing,
// some delivered in the middle of moves, with every invariant checked after
// each action. Counts come from TOLLMARK_MONKEY_SEEDS (spread over the
// batches, starting at seed TOLLMARK_MONKEY_FIRST) and TOLLMARK_MONKEY_ACTIONS;
// scripts/monkey runs the long version.

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>

#include "GameFixture.hpp"
#include "Invariants.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

// Number of test parameters and also the step between the seeds of one batch. Batch b plays first
// + b, first + b + 4 and so on, so with 16 seeds from 0, batch 1 plays 1, 5, 9 and 13, and no seed
// is played twice.
constexpr int kBatches = 4;

// An unset or empty variable gives the fallback. Text without a leading number counts as 0 through
// atoi, not as the fallback, and negative numbers are raised to 0.
int env_count(const char* name, int fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') {
    return fallback;
  }
  return std::max(0, std::atoi(value));
}

// "Ann" stands twice, which doubles its odds, and type() may swap it for the name of a player
// already in the game.
const std::vector<std::string>& name_pool() {
  static const std::vector<std::string> pool = {
      "",
      " ",
      "   ",
      "\t",
      "Ann",
      "Ann",
      "Ann (1)",
      "Bonk",
      "Zoë",
      "名前",
      "🐉 Drákon",
      "Ω≈ç√∫",
      "\xd8\xa7\xd9\x84\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a\xd8\xa9",
      "a\u200bb",
      "(1)",
      std::string(3000, 'x'),
      [] {
        std::string long_unicode;
        // Each round adds a two-byte and a four-byte character, so the name is 4200 bytes long in
        // UTF-8.
        for (int i = 0; i < 700; ++i) {
          long_unicode += "ß🐉";
        }
        return long_unicode;
      }()};
  return pool;
}

const std::vector<std::string>& colour_pool() {
  static const std::vector<std::string> pool = {
      "",        "red",   "Red",  "red ",   " red",
      "#ff0000", "brown", "blue", "cyan",   "white",
      "black",   "green", "nope", "🟥",   "RED",
      "#f00",    "grey",  "pink", "yellow", std::string(2000, 'r')};
  return pool;
}

// One game on its own window: the fixture's helpers, made once per seed.
class MonkeyGame final : public GameFixture {
 public:
  MonkeyGame(unsigned seed, int actions) : _seed(seed), _actions(actions), _choices(seed) {
    // The game's dice and decisions draw from their own engine, apart from _choices, so a seed
    // fixes both sequences and neither uses up the other's numbers. The shared pointer keeps the
    // engine alive after the constructor and lets copies of the lambda share one sequence.
    auto draws = std::make_shared<std::mt19937>(seed ^ 0x9e3779b9U);
    random().set_fallback([draws](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(*draws);
    });
    pause().on_pause([this](int) { at_pause(); });
  }
  // Needed only to make the class concrete: play() is called directly, and gtest does not run this
  // object as a test.
  void TestBody() override {}

  struct Outcome {
    int actions = 0;
    bool quit = false;
    std::vector<std::string> faults;
  };

  // Plays until the action limit, the first fault or the closing of the window. A fault found at
  // the start leaves the loop unentered, with 0 actions.
  Outcome play() {
    Outcome outcome;
    note(check_invariants(game(), hub(), _ledger, false), "at the start");
    if (_seed % 3 == 1) {
      // Mostly computer players: such games reach the award and quit by themselves.
      interject(Kind::kTypeToggle, false);
    }
    for (; outcome.actions < _actions && _faults.empty(); ++outcome.actions) {
      act();
      note(check_invariants(game(), hub(), _ledger, top_level().is_closed()), "after the action");
      if (top_level().is_closed()) {
        outcome.quit = true;
        // The break skips the loop's own increment, so the closing action is counted here: a
        // window closed by the third action gives 3, not 2.
        ++outcome.actions;
        break;
      }
    }
    outcome.faults = _faults;
    return outcome;
  }

 private:
  // The order is free but the count is not: act() and at_pause() cast pick(0, 6) to a Kind, so a
  // new entry needs both upper bounds raised.
  enum class Kind { kAdd, kBuy, kTypeToggle, kShapeToggle, kName, kColour, kRollSpot };

  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_choices); }
  bool chance(double p) { return std::bernoulli_distribution(p)(_choices); }

  void log(std::string what) {
    _recent.push_back(std::move(what));
    if (_recent.size() > 12) {
      _recent.pop_front();
    }
  }

  // Puts the seed, the place and up to twelve recent steps with each fault. To replay seed 7
  // alone, set the first seed to 7 and the seed count to 1.
  void note(const std::vector<std::string>& faults, const std::string& where) {
    for (const std::string& fault : faults) {
      std::string trail;
      for (const std::string& step : _recent) {
        trail += "\n    " + step;
      }
      _faults.push_back("seed " + std::to_string(_seed) + ", " + where + ": " + fault +
                        "\n  last steps:" + trail);
    }
  }

  // One draw from 1 to 100 is tested against rising limits, so each branch gets the gap to the
  // limit before it. Usually 14 in 100 add a player, 8 buy and 60 roll the dice. With ten players
  // or more, adding falls to 3 and buying takes up the difference, 19.
  void act() {
    const int roll = pick(1, 100);
    const bool crowded = game().get_all_players().size() >= 10;
    if (roll <= (crowded ? 3 : 14)) {
      interject(Kind::kAdd, false);
    } else if (roll <= 22) {
      interject(Kind::kBuy, false);
    } else if (roll <= (_seed % 3 == 1 ? 23 : 26)) {
      interject(Kind::kTypeToggle, false);
    } else if (roll <= 30) {
      interject(Kind::kShapeToggle, false);
    } else if (roll <= 35) {
      interject(chance(0.5) ? Kind::kName : Kind::kColour, false);
    } else if (roll <= 40) {
      interject(Kind::kRollSpot, false);
    } else {
      // A roll, sometimes with clicks waiting for the move's first redraws.
      if (roll > 75) {
        // These are queued before the dice are clicked, so they are already waiting when the move
        // first handles events.
        const int waiting = pick(1, 3);
        for (int i = 0; i < waiting; ++i) {
          schedule(static_cast<Kind>(pick(0, 6)));
        }
      }
      log("roll dice");
      click("roll dice");
    }
  }

  // Delivered at the next forced redraw, as a click during a real pause would be.
  void schedule(Kind kind) {
    // The kind is fixed now, but the text to type and the button's state are looked up on
    // delivery. _context is the last member and so the first destroyed, which cancels waiting
    // calls before anything they use through `this` is gone.
    QTimer::singleShot(0, &_context, [this, kind] { interject(kind, true); });
  }

  void at_pause() {
    if (top_level().is_closed()) {
      _faults.push_back("seed " + std::to_string(_seed) + ": a pause after the window closed");
    }
    // In the middle of a move only the ledger's observation is made; check_invariants waits until
    // the action is over.
    note(_ledger.observe(game(), hub()), "at a pause");
    if (chance(0.04)) {
      schedule(static_cast<Kind>(pick(0, 6)));
    }
  }

  void interject(Kind kind, bool during_move) {
    // A click scheduled earlier can arrive after the window has closed, and is then dropped.
    if (top_level().is_closed()) {
      return;
    }
    const std::string when = during_move ? " during a move" : "";
    if (during_move) {
      // Observing just before and just after a click in a move tells faults of the move so far
      // from those of the click.
      note(_ledger.observe(game(), hub()), "before a click" + when);
    }
    switch (kind) {
      case Kind::kAdd:
        if (chance(0.5)) {
          type(name_entry(), name_pool());
        }
        if (chance(0.3)) {
          type(colour_entry(), colour_pool());
        }
        log("add player" + when);
        click("add player");
        break;
      case Kind::kBuy:
        if (button_reachable("Buy Property")) {
          log("Buy Property" + when);
          click("Buy Property");
        } else {
          click_hidden("Buy Property", {1050, 475}, when);
        }
        break;
      case Kind::kTypeToggle:
        log("type toggle" + when);
        click(has_button("Human") ? "Human" : " AI ");
        break;
      case Kind::kShapeToggle:
        for (const char* shape : {"Dragon", "Mage", "Unicorn", "Knight"}) {
          if (has_button(shape)) {
            log(std::string("shape toggle ") + shape + when);
            click(shape);
            // Leaves the loop, not the switch. A click that changed the label to a later one in
            // the list would otherwise be followed by a second click.
            break;
          }
        }
        break;
      case Kind::kName:
        type(name_entry(), name_pool());
        break;
      case Kind::kColour:
        type(colour_entry(), colour_pool());
        break;
      case Kind::kRollSpot:
        // Acts only while the button is out of reach; real rolls come from act().
        if (!button_reachable("roll dice")) {
          click_hidden("roll dice", {1050, 173}, when);
        }
        break;
    }
    if (during_move) {
      note(_ledger.observe(game(), hub()), "after a click" + when);
    }
  }

  void type(QLineEdit& entry, const std::vector<std::string>& pool) {
    std::string text = pool[static_cast<std::size_t>(pick(0, static_cast<int>(pool.size()) - 1))];
    if (text == "Ann" && chance(0.5) && !game().get_all_players().empty()) {
      // Someone's exact name, suffix and all.
      const PlayerMap& players = game().get_all_players();
      text =
          players.at_index(static_cast<std::size_t>(pick(0, static_cast<int>(players.size()) - 1)))
              .get_name();
    }
    log("type " + std::to_string(text.size()) + " bytes: " + text.substr(0, 20));
    entry.setText(QString::fromStdString(text));
  }

  // Clicks where a hidden button shows when shown: nothing may happen.
  void click_hidden(const std::string& label, Point shown_at, const std::string& when) {
    log("click the hidden " + label + when);
    const QSize size = button(label).size();
    // The counts of random and pause requests show a move that started even if positions and
    // balances end up the same. A player added by the click shows too, as the list grows longer.
    const auto state = [this] {
      std::vector<long long> values = {static_cast<long long>(random().requests().size()),
                                       static_cast<long long>(pause().requests().size()),
                                       logic().get_victory_lap()};
      for (const Player& player : game().get_all_players()) {
        values.push_back(player.get_position());
        values.push_back(player.get_balance());
      }
      for (const auto& space : game().get_all_spaces()) {
        values.push_back(space->get_owner() ? 1 : 0);
      }
      return values;
    };
    const std::vector<long long> before = state();
    QWidget* viewport = qt_view(canvas()).viewport();
    // A real mouse event at a point, since there is no visible button to click by label. The point
    // is the centre of the place: a button of 100 by 40 shown at 1050, 475 is clicked at 1100,
    // 495.
    QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier,
                      viewport_point(canvas(), {shown_at.x + size.width() / 2.0,
                                                shown_at.y + size.height() / 2.0}));
    if (state() != before) {
      note({"a click on the hidden " + label + " changed the game"}, "after a click" + when);
    }
  }

  unsigned _seed;
  int _actions;
  std::mt19937 _choices;
  Ledger _ledger;
  std::vector<std::string> _faults;
  std::deque<std::string> _recent;
  // Clicks still waiting when the game ends are dropped with it.
  QObject _context;
};

class MonkeyTest : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyTest, RandomPlayKeepsEveryInvariant) {
  const int seeds = env_count("TOLLMARK_MONKEY_SEEDS", 16);
  const int actions = env_count("TOLLMARK_MONKEY_ACTIONS", 200);
  const int first = env_count("TOLLMARK_MONKEY_FIRST", 0);
  const auto start = std::chrono::steady_clock::now();
  long long done = 0;
  int quits = 0;
  int violations = 0;
  int played = 0;
  // The bound is shared by all batches, so uneven counts work: 10 seeds from 100 give batch 0 the
  // seeds 100, 104 and 108, and batch 2 only 102 and 106.
  for (int seed = first + GetParam(); seed < first + seeds; seed += kBatches, ++played) {
    MonkeyGame game(static_cast<unsigned>(seed), actions);
    const MonkeyGame::Outcome outcome = game.play();
    done += outcome.actions;
    quits += outcome.quit ? 1 : 0;
    violations += static_cast<int>(outcome.faults.size());
    for (const std::string& fault : outcome.faults) {
      // Does not end the test, so the batch's remaining seeds are still played.
      ADD_FAILURE() << fault;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::cout << "monkey batch " << GetParam() << ": " << played << " seeds x " << actions
            << " actions (" << done << " played, " << quits << " games quit by themselves) in "
            << seconds << " s, " << violations << " violations\n";
}

// The end of Range is exclusive: the parameters are 0 to 3, one for each starting offset.
INSTANTIATE_TEST_SUITE_P(Batch, MonkeyTest, ::testing::Range(0, kBatches));

}  // namespace
}  // namespace tollmark
