// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Closing the window at random points of random games: inside a move's fade,
// inside a run of computer turns, or between turns. Whatever was under way
// must stop where the close found it, with no pause after it and nothing left
// for the sanitizers to find. Then the game's own close, which waits for a
// listening screen reader to finish speaking.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTimer>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "GameFixture.hpp"
#include "Invariants.hpp"
#include "window/Phrases.hpp"

namespace tollmark {
namespace {

enum class CloseAt { kRedrawAfterPause, kBetweenTurns };

// How a game of the test came to its end.
enum class Ended {
  kByTheTest,  // at the point the test chose
  kByItself,   // the game closed its window before that point came
  kNot,        // neither: the test never did what it is for
};

struct Frozen {
  std::size_t draws;
  std::size_t pauses;
  int victory_lap;
  std::vector<std::pair<int, Money>> players;
  friend bool operator==(const Frozen&, const Frozen&) = default;
};

class ClosingGame final : public GameFixture {
 public:
  explicit ClosingGame(unsigned seed) : _seed(seed), _choices(seed) {
    auto draws = std::make_shared<std::mt19937>(seed ^ 0x85ebca6bU);
    random().set_fallback([draws](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(*draws);
    });
  }
  void TestBody() override {}

  Ended play() {
    SCOPED_TRACE("seed " + std::to_string(_seed));
    // Even seeds are all-computer games: one press plays them out inside a chain.
    _computers_only = _seed % 2 == 0;
    const int players = pick(1, 4);
    for (int i = 0; i < players; ++i) {
      add_player("P" + std::to_string(i), "", _computers_only || pick(0, 2) == 0);
    }
    _where = pick(0, 3) == 0 ? CloseAt::kBetweenTurns : CloseAt::kRedrawAfterPause;
    const int close_after = _where == CloseAt::kBetweenTurns ? pick(0, 20) : pick(1, 150);
    int pauses = 0;
    pause().on_pause([this, close_after, &pauses](int) {
      EXPECT_FALSE(top_level().is_closed()) << "a pause after the window closed";
      note(_ledger.observe(game(), hub()));
      if (_where == CloseAt::kRedrawAfterPause && ++pauses == close_after) {
        // A close during a real pause is handled at the next forced redraw.
        QTimer::singleShot(0, &_context, [this] {
          if (top_level().is_closed()) {
            return;  // the game closed its window first
          }
          _at_close = freeze();
          top_level().widget().close();
        });
      }
    });
    note(_ledger.observe(game(), hub()));

    for (int turn = 0; turn < 200 && !top_level().is_closed(); ++turn) {
      if (_where == CloseAt::kBetweenTurns && turn == close_after) {
        _at_close = freeze();
        top_level().widget().close();
        break;
      }
      if (!button_reachable("roll dice")) {
        ADD_FAILURE() << "seed " << _seed << ": the roll button is out of reach";
        return Ended::kNot;
      }
      click("roll dice");
      if (!top_level().is_closed()) {
        note(check_invariants(game(), hub(), _ledger, false));
      }
    }
    if (!top_level().is_closed()) {
      ADD_FAILURE() << "seed " << _seed << ": 200 turns went by, and neither the test's point "
                    << "came nor did the game end";
      return Ended::kNot;
    }
    if (_at_close) {
      // The click that met the close has returned, and nothing ran after it.
      EXPECT_EQ(freeze(), *_at_close);
    }
    note(_ledger.observe(game(), hub()));
    // Waiting events are handled, but the game has nothing left to do.
    QCoreApplication::processEvents();
    if (_at_close) {
      EXPECT_EQ(freeze(), *_at_close);
      return Ended::kByTheTest;
    }
    // A game that ends closes its window itself, and says so last.
    const std::vector<std::string> said = told(canvas());
    EXPECT_TRUE(!said.empty() && said.back().ends_with(phrases::closing()))
        << "seed " << _seed << ": the window closed, neither by the test nor at the game's end";
    return Ended::kByItself;
  }

  // Where the test meant to close the game.
  std::string point() const {
    if (_where == CloseAt::kBetweenTurns) {
      return "between turns";
    }
    return _computers_only ? "at a pause in a game of computers"
                           : "at a pause in a game with a human";
  }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(_choices); }

  void note(const std::vector<std::string>& faults) {
    for (const std::string& fault : faults) {
      ADD_FAILURE() << "seed " << _seed << ": " << fault;
    }
  }

  Frozen freeze() {
    Frozen frozen{
        random().requests().size(), pause().requests().size(), logic().get_victory_lap(), {}};
    for (const Player& player : game().get_all_players()) {
      frozen.players.emplace_back(player.get_position(), player.get_balance());
    }
    return frozen;
  }

  unsigned _seed;
  std::mt19937 _choices;
  bool _computers_only = false;
  CloseAt _where = CloseAt::kRedrawAfterPause;
  Ledger _ledger;
  std::optional<Frozen> _at_close;
  QObject _context;
};

TEST(ClosesTest, ClosingAtAnyPointStopsTheGameWhereItStands) {
  std::map<std::string, int> closed;  // by the test, by the point it chose
  int by_itself = 0;
  for (unsigned seed = 0; seed < 60; ++seed) {
    ClosingGame game(seed);
    switch (game.play()) {
      case Ended::kByTheTest:
        ++closed[game.point()];
        break;
      case Ended::kByItself:
        ++by_itself;
        break;
      case Ended::kNot:
        break;  // already a failure
    }
  }
  // Games that end before the chosen point check nothing of a close: each
  // kind of point must have been met by some game.
  const char* const points[] = {"between turns", "at a pause in a game of computers",
                                "at a pause in a game with a human"};
  for (const char* point : points) {
    std::cout << closed[point] << " closed " << point << ", ";
  }
  std::cout << by_itself << " ended by themselves first\n";
  for (const char* point : points) {
    EXPECT_GT(closed[point], 0) << "no game was closed " << point;
  }
}

// ---- The game's own close and a listening reader ----------------------------
//
// The wait runs on the real clock, as a reader speaks on it. These tests assert
// no duration: they look at the window from timers, which can fire inside
// close() only while the wait runs its loop, and check what they saw once
// close() returns.

// A screen reader as Qt serves one: told of each notice as it shows, it asks
// for the words when it comes to say them. While it lives, Qt believes a
// reader listens.
class Reader {
 public:
  Reader() {
    _self = this;
    _previous = QAccessible::installUpdateHandler(&shown);
  }
  ~Reader() {
    QAccessible::installUpdateHandler(_previous);
    _self = nullptr;
  }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  // Asks for the words of the notice shown `back` notices before the latest.
  std::string take(std::size_t back = 0) {
    if (back >= _notices.size()) {
      ADD_FAILURE() << "only " << _notices.size() << " notices were shown";
      return {};
    }
    QAccessibleInterface* notice =
        QAccessible::accessibleInterface(_notices[_notices.size() - 1 - back]);
    if (!notice || notice->childCount() != 1) {
      ADD_FAILURE() << "the notice has gone, or holds no words";
      return {};
    }
    return notice->child(0)->text(QAccessible::Name).toStdString();
  }

 private:
  static void shown(QAccessibleEvent* event) {
    QAccessibleInterface* about = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && about &&
        about->role() == QAccessible::Notification) {
      _self->_notices.push_back(QAccessible::uniqueId(about));
    }
  }

  static inline Reader* _self = nullptr;
  std::vector<QAccessible::Id> _notices;
  QAccessible::UpdateHandler _previous = nullptr;
  ReaderListening _listening;
};

// A game of computers played to its end while a reader listens.
class GameToItsEnd final : public GameFixture {
 public:
  void TestBody() override {}

  void play() {
    for (const char* name : {"A", "B"}) {
      add_player(name, "", true);
    }
    random().set_fallback(
        [n = 0](int low, int high) mutable { return low + (n++ * 7) % (high - low + 1); });
    Reader reader;
    TopLevel& top = top_level();
    // Once the window is seen waiting: the last words told by then, what the
    // reader hears on asking for the latest, and whether the window is still
    // there a moment later, when the player closes it.
    constexpr int kMomentMs = 100;
    std::optional<std::string> last_told;
    std::string heard;
    std::optional<bool> stayed;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
      if (!top.is_closing() || top.is_closed()) {
        return;  // still playing, or gone
      }
      look.stop();
      last_told = told(canvas()).back();
      heard = reader.take();
      QTimer::singleShot(kMomentMs, Qt::PreciseTimer, &top.widget(), [&] {
        stayed = top.is_closing() && !top.is_closed();
        top.widget().close();
      });
    });
    look.start(0);
    click("roll dice");
    ASSERT_TRUE(top.is_closed()) << "the game did not end";
    ASSERT_TRUE(last_told) << "the game closed its window without waiting for the reader";
    EXPECT_TRUE(last_told->ends_with(phrases::closing())) << *last_told;
    EXPECT_EQ(heard, *last_told);
    EXPECT_EQ(stayed, true) << "the window went as soon as the reader had the closing words";
  }
};

TEST(ClosesTest, TheGamesOwnCloseWaitsForTheReaderToHaveTheClosingWords) {
  GameToItsEnd().play();
}

// The window stays for a reader that has yet to ask for the last words, long
// past the time asked for saying them; once it has them, that time runs.
TEST(ClosesTest, TheWindowStaysUntilTheReaderHasTheLastWordsThenAsLongAsAsked) {
  OffscreenGame offscreen(1);
  TopLevel& top = offscreen.window().top_level();
  ScreenReader& door = offscreen.hub().reader();
  Reader reader;
  door.announce("Earlier words.");
  door.announce("The last words.");
  EXPECT_EQ(reader.take(1), "Earlier words.");  // words, but not the last
  constexpr int kSayMs = 100;
  door.keep_window_for_reader(kSayMs, 100 * kSayMs);
  std::optional<bool> stayed_untaken;
  std::optional<bool> stayed_while_said;
  std::string heard;
  QTimer::singleShot(3 * kSayMs, Qt::PreciseTimer, &top.widget(), [&] {
    stayed_untaken = top.is_closing() && !top.is_closed();
    heard = reader.take();
    QTimer::singleShot(kSayMs / 2, Qt::PreciseTimer, &top.widget(),
                       [&] { stayed_while_said = top.is_closing() && !top.is_closed(); });
  });
  top.close();
  EXPECT_EQ(stayed_untaken, true) << "the window went before the reader had the last words";
  EXPECT_EQ(heard, "The last words.");
  EXPECT_EQ(stayed_while_said, true) << "the window went as soon as the reader had the words";
  EXPECT_TRUE(top.is_closed());
}

// However long a wait is asked for, the window goes at the cap.
TEST(ClosesTest, AWaitAskedLongerThanTheCapEndsAtTheCap) {
  OffscreenGame offscreen(1);
  TopLevel& top = offscreen.window().top_level();
  const ReaderListening reader;
  constexpr int kCapMs = 1000;
  top.keep_window_for_reader(10 * kCapMs, kCapMs, [] { return true; });
  std::optional<bool> stayed_near_cap;
  bool overdue = false;
  QTimer::singleShot(kCapMs - kCapMs / 8, Qt::PreciseTimer, &top.widget(),
                     [&] { stayed_near_cap = top.is_closing() && !top.is_closed(); });
  // Were the cap to fail, the player ends the wait.
  QTimer::singleShot(2 * kCapMs, Qt::PreciseTimer, &top.widget(), [&] {
    overdue = true;
    top.widget().close();
  });
  top.close();
  EXPECT_EQ(stayed_near_cap, true) << "the window went well before the cap";
  EXPECT_FALSE(overdue) << "the wait outlasted twice its cap, until the player closed";
  EXPECT_TRUE(top.is_closed());
}

// A close from the player ends the wait at once, whether the reader has yet
// to ask for the words or is saying them.
TEST(ClosesTest, APlayersCloseEndsTheWaitForTheReaderAtOnce) {
  const struct {
    const char* reader;
    bool has_words;
  } cases[] = {{"yet to ask", false}, {"saying them", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reader);
    OffscreenGame offscreen(1);
    TopLevel& top = offscreen.window().top_level();
    const ReaderListening reader;
    // The player closes once the wait has asked after the reader; a wait that
    // went on after that would see a look a while later.
    bool closed_while_waiting = false;
    bool waited_on = false;
    top.keep_window_for_reader(5000, 8000, [&, asked = false]() mutable {
      if (!asked) {
        asked = true;
        QTimer::singleShot(0, &top.widget(), [&] {
          closed_while_waiting = top.is_closing() && !top.is_closed();
          top.widget().close();
          QTimer::singleShot(200, &top.widget(), [&] { waited_on = true; });
        });
      }
      return c.has_words;
    });
    top.close();
    EXPECT_TRUE(closed_while_waiting) << "the window did not wait for the reader";
    EXPECT_FALSE(waited_on) << "the wait went on after the player's close";
    EXPECT_TRUE(top.is_closed());
  }
}

}  // namespace
}  // namespace tollmark
