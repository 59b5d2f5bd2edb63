// Closing the window at random points of random games: inside a move's fade,
// inside a run of computer turns, or between turns. Whatever was under way
// must stop where the close found it, with no pause after it and nothing left
// for the sanitizers to find.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QElapsedTimer>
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

// While a screen reader listens, the game's own close waits for it to finish
// speaking; a close from the player meanwhile ends that wait at once.
TEST(ClosesTest, APlayersCloseEndsTheWaitForTheReaderAtOnce) {
  OffscreenGame offscreen(1);
  TopLevel& top = offscreen.window().top_level();
  const ReaderListening reader;
  top.keep_window_for_reader(5000, [] { return true; });
  QTimer::singleShot(100, &top.widget(), [&top] { top.widget().close(); });
  QElapsedTimer waited;
  waited.start();
  top.close();
  EXPECT_TRUE(top.is_closed());
  EXPECT_LT(waited.elapsed(), 1000);
}

}  // namespace
}  // namespace tollmark
