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
#include <random>

#include "GameFixture.hpp"
#include "Invariants.hpp"

namespace tollmark {
namespace {

enum class CloseAt { kRedrawAfterPause, kBetweenTurns };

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

  // True when the window was closed by the test rather than by the game.
  bool play() {
    SCOPED_TRACE("seed " + std::to_string(_seed));
    // Even seeds are all-computer games: one press plays them out inside a chain.
    const bool computers_only = _seed % 2 == 0;
    const int players = pick(1, 4);
    for (int i = 0; i < players; ++i) {
      add_player("P" + std::to_string(i), "", computers_only || pick(0, 2) == 0);
    }
    const CloseAt where = pick(0, 3) == 0 ? CloseAt::kBetweenTurns : CloseAt::kRedrawAfterPause;
    const int close_after = where == CloseAt::kBetweenTurns ? pick(0, 20) : pick(1, 150);
    int pauses = 0;
    pause().on_pause([this, where, close_after, &pauses](int) {
      EXPECT_FALSE(top_level().is_closed()) << "a pause after the window closed";
      note(_ledger.observe(game(), hub()));
      if (where == CloseAt::kRedrawAfterPause && ++pauses == close_after) {
        // A close during a real pause is handled at the next forced redraw.
        QTimer::singleShot(0, &_context, [this] {
          _at_close = freeze();
          top_level().widget().close();
        });
      }
    });
    note(_ledger.observe(game(), hub()));

    for (int turn = 0; turn < 200 && !top_level().is_closed(); ++turn) {
      if (where == CloseAt::kBetweenTurns && turn == close_after) {
        _at_close = freeze();
        top_level().widget().close();
        break;
      }
      if (!button_reachable("roll dice")) {
        ADD_FAILURE() << "seed " << _seed << ": the roll button is out of reach";
        return false;
      }
      click("roll dice");
      if (!top_level().is_closed()) {
        note(check_invariants(game(), hub(), _ledger, false));
      }
    }
    if (!top_level().is_closed()) {
      return false;  // the game never reached the chosen point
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
    }
    return _at_close.has_value();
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
  Ledger _ledger;
  std::optional<Frozen> _at_close;
  QObject _context;
};

TEST(ClosesTest, ClosingAtAnyPointStopsTheGameWhereItStands) {
  int closed = 0;
  for (unsigned seed = 0; seed < 60; ++seed) {
    closed += ClosingGame(seed).play() ? 1 : 0;
  }
  std::cout << closed << " of 60 games closed by the test, the rest ended otherwise\n";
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
