// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "GameFixture.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

using TokensTest = GameFixture;

// Tests the tokens at two levels. Single tokens are created straight on the canvas and their
// outlines compared with known point counts and bounding boxes, also after a move. Then sixty
// players crowd onto one space, and after each of a chain of changes the view is painted by two
// routes whose pixels must agree.
struct OutlineRow {
  const char* key;
  // Points, not numbers: the canvas gives back two coordinates for each.
  std::size_t points;
  double x1, y1, x2, y2;
};

// Returns left, top, right and bottom. The points (3, 8) and (1, 9) give {1, 8, 3, 9}. There must
// be at least one point, as the first one starts off all four sides.
std::vector<double> bounding_box(const std::vector<double>& coords) {
  std::vector<double> box = {coords[0], coords[1], coords[0], coords[1]};
  for (std::size_t i = 0; i + 1 < coords.size(); i += 2) {
    box[0] = std::min(box[0], coords[i]);
    box[1] = std::min(box[1], coords[i + 1]);
    box[2] = std::max(box[2], coords[i]);
    box[3] = std::max(box[3], coords[i + 1]);
  }
  return box;
}

TEST_F(TokensTest, EachShapeKeyDrawsItsOutline) {
  // Keys are told apart by case: "d" has 39 points, "D" only 4.
  const OutlineRow rows[] = {
      {"d", 39, 5, 5, 112.5, 70}, {"m", 35, 15, -15, 65, 80}, {"u", 43, 0, 0, 100, 80},
      {"k", 34, 15, 0, 90, 75},   {"x", 4, 0, 0, 100, 100},   {"D", 4, 0, 0, 100, 100},
  };
  for (const OutlineRow& row : rows) {
    SCOPED_TRACE(row.key);
    const ItemId token = GuiPlayer(canvas(), "cyan", row.key).create_player();
    const std::vector<double> coords = canvas().coords(token);
    EXPECT_EQ(coords.size(), row.points * 2);
    EXPECT_EQ(bounding_box(coords), (std::vector<double>{row.x1, row.y1, row.x2, row.y2}));
    EXPECT_EQ(canvas().fill(token), "cyan");
    EXPECT_EQ(canvas().outline(token), "black");
    EXPECT_EQ(canvas().outline_width(token), 2);
  }
}

TEST_F(TokensTest, DefaultTokenIsARedDragon) {
  const ItemId token = GuiPlayer(canvas()).create_player();
  const std::vector<double> coords = canvas().coords(token);
  // The 39 points of the "d" shape, two numbers each; stopping here on another size keeps the
  // indexes below in range.
  ASSERT_EQ(coords.size(), 78u);
  EXPECT_EQ(coords[0], 5);
  EXPECT_EQ(coords[1], 5);
  EXPECT_EQ(coords[76], 17.5);
  EXPECT_EQ(coords[77], 17.5);
  EXPECT_EQ(canvas().fill(token), "red");
}

TEST_F(TokensTest, MovingKeepsTheShape) {
  const ItemId token = GuiPlayer(canvas(), "blue", "m").create_player();
  // The top of the "m" shape lies at -15 before the move, so it ends at 129.5.
  canvas().move(token, 128.5, 144.5);
  EXPECT_EQ(bounding_box(canvas().coords(token))[1], 144.5 - 15);
}

// Many tokens on one space are painted together, blending at each pixel only
// the tokens that show there. Painted into raster pixels that way, the canvas
// must look exactly as when every token is drawn in turn, which is how it is
// painted through a clip (one that clips nothing here).
TEST_F(TokensTest, ACrowdOnOneSpacePaintsAsEveryTokenDrawnInTurn) {
  const char* const colours[] = {"red", "blue", "purple", "green", "yellow", "white", "black"};
  std::vector<std::string> names;
  // The two offsets together repeat after 30 players, so P0 and P30 lie exactly on each other, but
  // in red and purple.
  for (int i = 0; i < 60; ++i) {
    // The GO offsets vary, so that edges cross one another everywhere.
    names.push_back(add_player(std::string("P").append(std::to_string(i)), colours[i % 7], false,
                               -20 + i % 6, 16 + i % 5));
  }
  const std::vector<ItemId> crowd = [&] {
    std::vector<ItemId> ids;
    for (const std::string& name : names) {
      ids.push_back(token(name));
    }
    return ids;
  }();
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  // Each change builds on those before it, so the order matters: the tokens that come back must
  // have left first, and the removed one is not used again.
  const Case cases[] = {
      {"all on GO", [] {}},
      {"some hollow, as when bankrupt",
       [&] {
         // Every seventh token, from 0 to 56, which makes nine, all of them red.
         for (std::size_t i = 0; i < crowd.size(); i += 7) {
           // The fill has to be read before the next line empties it.
           canvas().set_outline(crowd[i], canvas().fill(crowd[i]));
           canvas().set_fill(crowd[i], "");
         }
       }},
      {"the bottom one and one in the middle walk away",
       [&] {
         canvas().move(crowd[0], 101.25, 0);
         canvas().move(crowd[30], 202.5, 0);
       }},
      {"they come back, a little off",
       [&] {
         // Not quite the way back: the net shift is (1, 1) for the first token and (-1, -2) for
         // the other.
         canvas().move(crowd[0], -100.25, 1);
         canvas().move(crowd[30], -203.5, -2);
       }},
      {"the space under them turns another colour", [&] { canvas().set_fill(tile(0), "orange"); }},
      {"the top one leaves the canvas's paint for good", [&] { canvas().remove(crowd.back()); }},
  };
  QWidget& viewport = *qt_view(canvas()).viewport();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    // Brings the view up to date before either picture is taken, so both show the same state.
    canvas().force_redraw();
    QImage composed(viewport.size(), QImage::Format_RGB32);
    viewport.render(&composed);
    QImage drawn(viewport.size(), QImage::Format_RGB32);
    {
      // The inner block ends the painter before the pixels of its image are read.
      QPainter painter(&drawn);
      painter.setClipRect(drawn.rect());
      viewport.render(&painter);
    }
    ASSERT_EQ(composed.size(), drawn.size());
    // Counted rather than checked pixel by pixel, so a mismatch gives one failure for the case,
    // not thousands.
    int differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      for (int x = 0; x < drawn.width(); ++x) {
        differing += composed.pixel(x, y) != drawn.pixel(x, y) ? 1 : 0;
      }
    }
    EXPECT_EQ(differing, 0);
  }
}

}  // namespace
}  // namespace tollmark
