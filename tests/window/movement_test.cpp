#include <gtest/gtest.h>

#include "GameFixture.hpp"

namespace tollmark {
namespace {

class MovementTest : public GameFixture {
 protected:
  // Puts A on `position` with its token where the walks would have left it.
  void place(int position) {
    add_player("A", "cyan");
    walk_to(position);
  }
  void walk_to(int position) {
    while (game().get_player_current_position("A") != position) {
      const int step = std::min(6, (position - game().get_player_current_position("A") + 25) % 25);
      roll(step);
    }
  }
  // The markers created by the walk, in creation order, as the spaces they mark.
  std::vector<int> marked_spaces(const std::vector<std::vector<double>>& ovals) {
    std::vector<int> spaces;
    for (const std::vector<double>& oval : ovals) {
      for (int position = 0; position < kBoardSize; ++position) {
        const std::vector<double> t = canvas().coords(tile(position));
        if (oval == std::vector<double>{t[0] + 25, t[1] + 25, t[2] - 25, t[3] - 25}) {
          spaces.push_back(position);
        }
      }
    }
    return spaces;
  }
  // Walks A by `die` through the walk alone and records the markers it drops.
  std::vector<std::vector<double>> walk_markers(int die) {
    std::vector<std::vector<double>> ovals;
    GuiPlayerMovement& movement = hub().get_player_movement();
    const ItemId a = token("A");
    const Player& player = game().get_player_object("A");
    const int start = player.get_position();
    const int end = start + die;
    if (end <= 25) {
      movement.move_player_loop(a, end, start);
    } else {
      movement.move_player_loop(a, 25, start);
      movement.move_player_loop(a, 1, 25);
      if (end - 25 != 1) {
        movement.move_player_loop(a, end - 25, 1);
      }
    }
    for (const ItemId oval : movement.indicators()) {
      ovals.push_back(canvas().coords(oval));
      EXPECT_EQ(canvas().fill(oval), "cyan");
    }
    movement.remove_indicators();
    return ovals;
  }
  std::vector<double> token_origin() {
    const std::vector<double> c = canvas().coords(token("A"));
    return {c[0], c[1]};
  }
};

TEST_F(MovementTest, WorkedWalkFrom22ByFive) {
  place(22);
  const std::vector<std::vector<double>> ovals = walk_markers(5);
  EXPECT_EQ(ovals, (std::vector<std::vector<double>>{{173.5, 470.5, 211.25, 508.25},
                                                     {173.5, 371.5, 211.25, 409.25},
                                                     {173.5, 272.5, 211.25, 310.25},
                                                     {272.5, 173.5, 310.25, 211.25}}));
}

struct WalkCase {
  int from;
  int die;
  std::vector<int> marked;
};

TEST_F(MovementTest, WalksMarkEverySpaceLeftButGoWhenPassedOver) {
  const WalkCase cases[] = {
      {24, 1, {24}},
      {24, 2, {24}},
      {20, 5, {20, 21, 22, 23, 24}},
      {21, 6, {21, 22, 23, 24, 1}},
      {0, 3, {0, 1, 2}},
      {5, 3, {5, 6, 7}},
  };
  place(0);
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.die));
    walk_to(c.from);
    EXPECT_EQ(marked_spaces(walk_markers(c.die)), c.marked);
    game().move_player("A", c.die);  // the rules move that follows every walk
  }
}

TEST_F(MovementTest, DriftDependsOnlyOnTheCell) {
  place(0);
  const std::vector<double> on_go = token_origin();
  const struct {
    int space;
    double dx, dy;
  } drifts[] = {{1, 2.25, 0},      {6, 13.5, 0},      {7, 15.75, 2.25}, {12, 15.75, 13.5},
                {13, 13.5, 15.75}, {18, 2.25, 15.75}, {19, 0, 13.5},    {24, 0, 2.25}};
  for (int lap = 0; lap < 3; ++lap) {
    for (const auto& drift : drifts) {
      SCOPED_TRACE(drift.space);
      walk_to(drift.space);
      const std::vector<double> t = canvas().coords(tile(drift.space));
      const std::vector<double> at = token_origin();
      EXPECT_EQ(at[0] - on_go[0], t[0] - 148.5 + drift.dx);
      EXPECT_EQ(at[1] - on_go[1], t[1] - 148.5 + drift.dy);
    }
    walk_to(0);
    EXPECT_EQ(token_origin(), on_go);
  }
}

TEST_F(MovementTest, TheFadeDeletesOldestFirstWithRollHidden) {
  place(0);
  GuiPlayerMovement& movement = hub().get_player_movement();
  int pauses = 0;
  pause().on_pause([&](int ms) {
    EXPECT_EQ(ms, 100);
    const std::vector<ItemId>& markers = movement.indicators();
    ASSERT_EQ(markers.size(), 3u);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(canvas().exists(markers[static_cast<std::size_t>(i)]), i > pauses) << i;
    }
    EXPECT_FALSE(button_reachable("roll dice"));
    ++pauses;
  });
  const std::size_t before = canvas().items().size();
  movement.move_player("A", 3);
  EXPECT_EQ(pauses, 3);
  EXPECT_TRUE(movement.indicators().empty());
  EXPECT_EQ(canvas().items().size(), before);
  EXPECT_TRUE(button_reachable("roll dice"));
}

}  // namespace
}  // namespace tollmark
