// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Seeing the board whatever the colours: text reads on every owner's colour,
// an owned tile carries its owner's mark, which leads to a name in the money
// list, and the key's ovals sit beside their own lines. Measured from the
// pixels of the drawn scene.

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "Seeing.hpp"
#include "tools/QtAccess.hpp"
#include "window/GuiOwnerMarks.hpp"

namespace tollmark {
namespace {

class SeeingTest : public GameFixture {
 protected:
  QRect tile_rect(int position) {
    const std::vector<double> c = canvas().coords(tile(position));
    return QRect(QPoint(int(c[0]), int(c[1])), QPoint(int(c[2]), int(c[3])));
  }
  // The label's part of a tile: inside its outline, clear of the mark's corner.
  QRect label_area(int position) { return tile_rect(position).adjusted(2, 2, -24, -24); }
  // The middle of the mark's disc, where its letter is.
  QRect mark_area(int position) {
    const QRect tile = tile_rect(position);
    return QRect(tile.left() + 70, tile.top() + 69, 12, 12);
  }
  // The mark's letter on the tile at `position`, "" for none: the label of
  // the disc in its corner.
  std::string mark_on(int position) {
    const std::vector<double> c = canvas().coords(tile(position));
    for (const ItemId id : canvas().items()) {
      if (canvas().coords(id) == std::vector<double>{c[0] + 66, c[1] + 65, c[0] + 86, c[1] + 85}) {
        return canvas().text(id);
      }
    }
    ADD_FAILURE() << "no mark on " << position;
    return "";
  }
  // The current player's box: its strip, with the player's line, and below
  // it the space's lines.
  static QRect strip_area() { return QRect(1031, 321, 278, 25); }
  static QRect box_area() { return QRect(1031, 349, 278, 70); }
};

TEST_F(SeeingTest, TextReadsOnEveryOwnersColour) {
  for (std::size_t i = 0; i < kColourOptions.size(); ++i) {
    add_player(std::string(1, char('A' + i)), kColourOptions[i]);
  }
  for (std::size_t i = 0; i < kColourOptions.size(); ++i) {
    buy(std::string(1, char('A' + i)), int(i) + 1);
  }
  const QImage scene = grab_scene(canvas());
  for (std::size_t i = 0; i < kColourOptions.size(); ++i) {
    SCOPED_TRACE(kColourOptions[i]);
    const int position = int(i) + 1;
    ASSERT_EQ(QColor(commonest_colour(scene, label_area(position))).name(),
              QColor(QString::fromStdString(kColourOptions[i])).name());
    EXPECT_GE(text_contrast(scene, label_area(position)), 4.5) << "the tile's label";
    EXPECT_GE(text_contrast(scene, mark_area(position)), 4.5) << "the mark's letter";
  }
  // The current player's box: the player's line on their colour, the
  // space's lines on its tile, which is theirs.
  for (std::size_t i = 0; i < kColourOptions.size(); ++i) {
    SCOPED_TRACE(kColourOptions[i]);
    logic().set_cur_player(std::string(1, char('A' + i)));
    const QImage box = grab_scene(canvas());
    EXPECT_GE(text_contrast(box, strip_area()), 4.5);
    EXPECT_GE(text_contrast(box, box_area()), 4.5);
  }
}

TEST_F(SeeingTest, TextOnTheFixedColoursStaysBlack) {
  add_player("A", "black");
  buy("A", 3);
  go_bankrupt("A");  // its tile hollow: the board shows through
  add_player("B", "blue");
  const QImage scene = grab_scene(canvas());
  // GO is left out: the tokens stand on it.
  for (const int position : {1, 2, 3}) {
    SCOPED_TRACE(position);
    const QRect area = label_area(position);
    const QColor background = commonest_colour(scene, area);
    int black = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor pixel(scene.pixel(x, y));
        black += pixel == Qt::black;
        EXPECT_LE(pixel.lightness(), std::max(background.lightness(), 1)) << x << "," << y;
      }
    }
    EXPECT_GT(black, 20) << "the label is written in black";
  }
}

TEST_F(SeeingTest, AWinFloodsTheBoardReadably) {
  // Eight players with their automatic colours: the last is black.
  const std::vector<std::string> names = {"A", "B", "C", "D", "E", "F", "G", "H"};
  for (const std::string& name : names) {
    add_player(name);
  }
  ASSERT_EQ(fill(token("H")), "black");
  buy("H", 5);
  buy("B", 7);
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    go_bankrupt(names[i]);
  }
  ASSERT_TRUE(logic().is_game_over());
  logic().set_cur_player("H");
  const QImage scene = grab_scene(canvas());
  for (int position = 1; position < kBoardSize; ++position) {
    SCOPED_TRACE(position);
    EXPECT_GE(text_contrast(scene, label_area(position)), 4.5);
  }
  EXPECT_GE(text_contrast(scene, strip_area()), 4.5);
  EXPECT_GE(text_contrast(scene, box_area()), 4.5);
  // The winner's spaces keep the winner's mark; the released one has none.
  EXPECT_EQ(mark_on(5), "H");
  EXPECT_EQ(mark_on(7), "");
}

TEST_F(SeeingTest, AnOwnedTileCarriesTheMarkBesideItsOwnersName) {
  const std::vector<std::string> names = {"Ann", "Bob", "Cid", "Dee", "Eve", "Fay", "Gus", "Hal"};
  for (const std::string& name : names) {
    add_player(name);
  }
  for (std::size_t i = 0; i < names.size(); ++i) {
    buy(names[i], int(i) + 1);
  }
  const std::vector<ItemId> key = key_ovals();
  ASSERT_EQ(key.size(), names.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const std::string mark = mark_on(int(i) + 1);
    EXPECT_EQ(mark, owner_mark(i));
    // The same letter on the key's oval beside the owner's line.
    EXPECT_EQ(canvas().text(key[i]), mark);
  }
  EXPECT_EQ(mark_on(0), "") << "GO is never owned";
  EXPECT_EQ(mark_on(9), "");

  go_bankrupt("Cid");
  EXPECT_EQ(mark_on(3), "") << "a released tile loses its mark";
  EXPECT_EQ(mark_on(4), "D");
}

TEST(OwnerMarkTest, LettersInJoiningOrderThenTwo) {
  EXPECT_EQ(owner_mark(0), "A");
  EXPECT_EQ(owner_mark(7), "H");
  EXPECT_EQ(owner_mark(25), "Z");
  EXPECT_EQ(owner_mark(26), "AA");
  EXPECT_EQ(owner_mark(27), "AB");
  EXPECT_EQ(owner_mark(26 + 26 * 26 - 1), "ZZ");
  EXPECT_EQ(owner_mark(26 + 26 * 26), "AAA");
}

TEST_F(SeeingTest, KeyOvalsSitBesideTheirOwnLines) {
  // The money list is one block of a line per player and an empty last
  // line, centred on (1160, 675), in the panel's 15-point font.
  QFont font;
  font.setPixelSize(20);
  const double spacing = QFontMetricsF(font).lineSpacing();
  for (std::size_t players = 1; players <= 12; ++players) {
    add_player("P" + std::to_string(players),
               kColourOptions[(players - 1) % kColourOptions.size()]);
    if (players != 1 && players != 8 && players != 12) {
      continue;
    }
    SCOPED_TRACE(players);
    std::vector<std::vector<double>> ovals;
    for (const ItemId id : key_ovals()) {
      ovals.push_back(canvas().coords(id));
    }
    ASSERT_EQ(ovals.size(), players);
    for (std::size_t k = 0; k < players; ++k) {
      const double line_middle = 675 + (double(k) - double(players) / 2) * spacing;
      EXPECT_NEAR((ovals[k][1] + ovals[k][3]) / 2, line_middle, 4) << "player " << k;
      EXPECT_EQ(ovals[k][3] - ovals[k][1], 20);
    }
  }
}

}  // namespace
}  // namespace tollmark
