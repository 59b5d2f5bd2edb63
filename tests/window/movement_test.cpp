// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "GameFixture.hpp"

namespace tollmark {
namespace {

// An item a roll drew, as first seen on the canvas.
struct Drawn {
  ItemId id;
  std::vector<double> coords;
  std::string fill;
};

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
  // Rolls `die` for A and returns every item the roll put on the canvas, in
  // the order they were stacked, each as it was when first seen. The canvas
  // is looked at wherever a player could see it: at each redraw and each
  // pause. The trail is all there at the first redraw after the walk, before
  // the fade takes its first marker.
  std::vector<Drawn> roll_and_watch(int die) {
    const std::vector<ItemId> before = canvas().items();
    std::vector<Drawn> drawn;
    const auto look = [&] {
      for (const ItemId id : canvas().items()) {
        const auto known = [id](const Drawn& item) { return item.id == id; };
        if (std::find(before.begin(), before.end(), id) == before.end() &&
            std::none_of(drawn.begin(), drawn.end(), known)) {
          drawn.push_back({id, canvas().coords(id), canvas().fill(id)});
        }
      }
    };
    QTimer redraws;  // a redraw handles waiting events, so a zero timer fires in each
    QObject::connect(&redraws, &QTimer::timeout, look);
    redraws.start(0);
    pause().on_pause([&](int) { look(); });
    roll(die);
    pause().on_pause({});
    return drawn;
  }
  // The space whose tile holds the centre of the box around `coords` (x, y
  // pairs), or -1.
  int space_under(const std::vector<double>& coords) {
    double x1 = coords.at(0), x2 = x1, y1 = coords.at(1), y2 = y1;
    for (std::size_t i = 0; i + 1 < coords.size(); i += 2) {
      x1 = std::min(x1, coords[i]);
      x2 = std::max(x2, coords[i]);
      y1 = std::min(y1, coords[i + 1]);
      y2 = std::max(y2, coords[i + 1]);
    }
    const double x = (x1 + x2) / 2, y = (y1 + y2) / 2;
    for (int position = 0; position < kBoardSize; ++position) {
      const std::vector<double> t = canvas().coords(tile(position));
      if (t[0] < x && x < t[2] && t[1] < y && y < t[3]) {
        return position;
      }
    }
    return -1;
  }
  std::vector<double> token_origin() {
    const std::vector<double> c = canvas().coords(token("A"));
    return {c[0], c[1]};
  }
};

TEST_F(MovementTest, WorkedWalkFrom22ByFive) {
  place(22);
  std::vector<std::vector<double>> ovals;
  for (const Drawn& marker : roll_and_watch(5)) {
    ovals.push_back(marker.coords);
    EXPECT_EQ(marker.fill, "cyan");
  }
  // Spaces 22, 23 and 24 down the left side, then space 1: GO is crossed unmarked.
  EXPECT_EQ(ovals, (std::vector<std::vector<double>>{{173.5, 470.5, 211.25, 508.25},
                                                     {173.5, 371.5, 211.25, 409.25},
                                                     {173.5, 272.5, 211.25, 310.25},
                                                     {272.5, 173.5, 310.25, 211.25}}));
}

// Worked walks round GO: from a space, by a die, the spaces the trail marks
// in the order they were left, and the space the token stands on after.
struct WalkCase {
  int from;
  int die;
  std::vector<int> marked;
  int lands;
};

TEST_F(MovementTest, WalksMarkEverySpaceLeftButGoWhenPassedOver) {
  const WalkCase cases[] = {
      {5, 3, {5, 6, 7}, 8},                  // round the top-right corner
      {16, 4, {16, 17, 18, 19}, 20},         // round the bottom-left corner
      {24, 1, {24}, 0},                      // onto GO: the last step closes the ring
      {0, 3, {0, 1, 2}, 3},                  // GO is marked when left
      {20, 5, {20, 21, 22, 23, 24}, 0},      // a whole side onto GO
      {24, 2, {24}, 1},                      // over GO onto space 1
      {21, 6, {21, 22, 23, 24, 1}, 2},       // over GO, then on from space 1
      {23, 6, {23, 24, 1, 2, 3}, 4},         // over GO and along the top
      {19, 6, {19, 20, 21, 22, 23, 24}, 0},  // the longest walk onto GO
  };
  place(0);
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + " by " + std::to_string(c.die));
    walk_to(c.from);
    std::vector<int> marked;
    for (const Drawn& marker : roll_and_watch(c.die)) {
      marked.push_back(space_under(marker.coords));
      EXPECT_EQ(marker.fill, "cyan");
    }
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(space_under(canvas().coords(token("A"))), c.lands);
    EXPECT_EQ(game().get_player_current_position("A"), c.lands);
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
