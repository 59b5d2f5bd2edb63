// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include "GameFixture.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

using BoardViewTest = GameFixture;

// One expected tile: its upper left corner, its fill and the second line of its label. Names are
// cut to seven characters, and a space that falls within the seven stays, as in "Druids ".
struct TileRow {
  int index;
  double x1, y1;
  const char* fill;
  const char* second_line;
};

// The tiles run clockwise in steps of 99: 0 to 6 along the top, 7 to 12 down the right side, 13 to
// 18 back along the bottom and 19 to 24 up the left side. Only tile 0 sits in a corner cell; the
// row ends at 742.5 and the next side starts at 841.5, 247.5, which leaves the other three corners
// empty.
TEST_F(BoardViewTest, TilesLieInTheirRingWithLabelsAndFirstFills) {
  const TileRow rows[] = {
      {0, 148.5, 148.5, "orange", "GO"},      {1, 247.5, 148.5, "grey", "Druids "},
      {2, 346.5, 148.5, "white", "Dragons"},  {3, 445.5, 148.5, "grey", "Elves K"},
      {4, 544.5, 148.5, "white", "Fairy M"},  {5, 643.5, 148.5, "grey", "Ghouls "},
      {6, 742.5, 148.5, "white", "Gnomes "},  {7, 841.5, 247.5, "grey", "Goblin "},
      {8, 841.5, 346.5, "white", "Giants "},  {9, 841.5, 445.5, "grey", "Hydras "},
      {10, 841.5, 544.5, "white", "Kobolds"}, {11, 841.5, 643.5, "grey", "Lichs D"},
      {12, 841.5, 742.5, "white", "Mimics "}, {13, 742.5, 841.5, "grey", "Ogres P"},
      {14, 643.5, 841.5, "white", "Skeleto"}, {15, 544.5, 841.5, "grey", "Dwarves"},
      {16, 445.5, 841.5, "white", "Trolls "}, {17, 346.5, 841.5, "grey", "Unicorn"},
      {18, 247.5, 841.5, "white", "Vampire"}, {19, 148.5, 742.5, "grey", "Wyvern "},
      {20, 148.5, 643.5, "white", "Zombie "}, {21, 148.5, 544.5, "grey", "Werewol"},
      {22, 148.5, 445.5, "white", "Mages F"}, {23, 148.5, 346.5, "grey", "Warlock"},
      {24, 148.5, 247.5, "white", "Halflin"},
  };
  const std::vector<ItemId> stack = canvas().items();
  for (const TileRow& row : rows) {
    SCOPED_TRACE(row.index);
    const ItemId id = tile(row.index);
    EXPECT_EQ(canvas().coords(id),
              (std::vector<double>{row.x1, row.y1, row.x1 + 87.75, row.y1 + 87.75}));
    EXPECT_EQ(canvas().fill(id), row.fill);
    EXPECT_EQ(canvas().outline(id), "black");
    // The label is the item right above its tile.
    const auto at = std::find(stack.begin(), stack.end(), id);
    // Stops the test if nothing lies above the tile, because the next line dereferences that
    // position.
    ASSERT_NE(at + 1, stack.end());
    const ItemId label = *(at + 1);
    EXPECT_EQ(canvas().coords(label), (std::vector<double>{row.x1 + 35, row.y1 + 32}));
    const std::string text = canvas().text(label);
    const std::string number = std::to_string(row.index + 1) + "\n";
    // Compares only the start of the label, up to the line break after the name. For tile 1 that
    // is "2\nDruids \n", 2 + 7 + 1 = 10 characters. Including the break proves that the name ends
    // there and was not merely matched as a prefix.
    EXPECT_EQ(text.substr(0, number.size() + std::string(row.second_line).size() + 1),
              number + row.second_line + "\n");
    EXPECT_EQ(canvas().font_size(label), std::nullopt);
  }
  // Adding 1 to a tile's id reaches its label only while each label is created straight after its
  // tile.
  EXPECT_EQ(canvas().text(tile(0) + 1), "1\nGO\nCollect: 200");
  EXPECT_EQ(canvas().text(tile(1) + 1), "2\nDruids \nrent:50\nprice:250");
  EXPECT_EQ(canvas().text(tile(24) + 1), "25\nHalflin\nrent:350\nprice:1750");
}

TEST_F(BoardViewTest, BackgroundBoardAndCaptionComeFirst) {
  const std::vector<ItemId> stack = canvas().items();
  ASSERT_GE(stack.size(), 3u);
  EXPECT_EQ(canvas().coords(stack[0]),
            (std::vector<double>{0, 0, GuiHub::kCanvasWidth, GuiHub::kCanvasHeight}));
  EXPECT_EQ(canvas().fill(stack[0]), "brown");
  EXPECT_EQ(canvas().coords(stack[1]), (std::vector<double>{135, 135, 945, 945}));
  EXPECT_EQ(canvas().fill(stack[1]), "#4c68b5");
  EXPECT_EQ(canvas().outline_width(stack[1]), 13.5);
  EXPECT_EQ(canvas().text(stack[2]), "Vaultacre");
  EXPECT_EQ(canvas().coords(stack[2]), (std::vector<double>{525, 500}));
  EXPECT_EQ(canvas().font_size(stack[2]), 30);
  EXPECT_EQ(stack[3], tile(0));
  EXPECT_EQ(top_level().title(), "Tollmark - Vaultacre");
  EXPECT_EQ(top_level().background(), "brown");
}

// Samples the rendered scene, where the other tests read stored values. The tile points lie near
// the lower left corner, clear of the label's centre: GO covers 148.5 to 236.25 both ways and is
// read at 150, 230.
TEST_F(BoardViewTest, TellingPixels) {
  const QImage image = grab_scene(canvas());
  struct Pixel {
    const char* what;
    int x, y;
    QColor colour;
  };
  const QColor board(0x4c, 0x68, 0xb5);
  // The corner points fall in the middle of the three cells without a tile, so the board's own
  // colour must show. The frame is 13.5 wide and centred on x = 135, covering 128.25 to 141.75, so
  // a point on 135 is black.
  const Pixel pixels[] = {
      {"background", 40, 1040, QColor("brown")},
      {"board inside the ring", 540, 700, board},
      {"GO", 150, 230, QColor(255, 165, 0)},
      {"grey tile", 250, 230, QColor(0x80, 0x80, 0x80)},
      {"white tile", 350, 230, QColor(255, 255, 255)},
      {"empty top-right corner cell", 885, 190, board},
      {"empty bottom-right corner cell", 885, 885, board},
      {"empty bottom-left corner cell", 190, 885, board},
      {"red buy frame", 1045, 540, QColor("red")},
      {"board frame", 135, 540, QColor(0, 0, 0)},
  };
  for (const Pixel& pixel : pixels) {
    SCOPED_TRACE(pixel.what);
    // name() gives "#rrggbb", which makes a mismatch readable in the failure message.
    EXPECT_EQ(QColor(image.pixel(pixel.x, pixel.y)).name(), pixel.colour.name());
  }
}

}  // namespace
}  // namespace tollmark
