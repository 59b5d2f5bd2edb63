// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The canvas's items: what is set reads back exactly, items stack in the
// order they were made, and text and shapes paint where and as they should.

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CanvasFixture.hpp"

namespace tollmark {
namespace {

TEST_F(CanvasTest, ColoursReadBackExactlyAsSet) {
  const ItemId id = canvas->create_rectangle(0, 0, 10, 10, {"grey", "#4c68b5", 2.5});
  EXPECT_EQ(canvas->fill(id), "grey");
  EXPECT_EQ(canvas->outline(id), "#4c68b5");
  EXPECT_EQ(canvas->outline_width(id), 2.5);
  for (const std::string colour : {"", "brown", "#A52A2A", "not a colour"}) {
    canvas->set_fill(id, colour);
    canvas->set_outline(id, colour);
    EXPECT_EQ(canvas->fill(id), colour);
    EXPECT_EQ(canvas->outline(id), colour);
  }
}

TEST_F(CanvasTest, ItemsStackInCreationOrderWhateverChangesLater) {
  const ItemId a = canvas->create_rectangle(0, 0, 100, 100, {"red"});
  const ItemId b = canvas->create_oval(0, 0, 100, 100, {"blue"});
  const ItemId c = canvas->create_text(50, 50, "c");
  const ItemId d = canvas->create_polygon({{0, 0}, {100, 0}, {0, 100}}, {"green"});
  EXPECT_EQ(a, 1);
  EXPECT_EQ(canvas->items(), (std::vector<ItemId>{a, b, c, d}));

  canvas->set_fill(a, "yellow");
  canvas->move(a, 1, 1);
  canvas->remove(c);
  const ItemId e = canvas->create_rectangle(0, 0, 1, 1);
  EXPECT_GT(e, d) << "ids are never reused";
  EXPECT_EQ(canvas->items(), (std::vector<ItemId>{a, b, d, e}));
  EXPECT_FALSE(canvas->exists(c));

  // What is painted on top agrees with the list: the recoloured, moved bottom
  // item stays under the others.
  const QList<QGraphicsItem*> at = qt_scene(*canvas).items(QPointF(50, 20));
  ASSERT_EQ(at.size(), 3);
  EXPECT_EQ(at.front(), qt_item(*canvas, d));
  EXPECT_EQ(at.back(), qt_item(*canvas, a));
}

TEST_F(CanvasTest, CoordsAreExactAfterCreateAndMoves) {
  struct Case {
    const char* kind;
    ItemId id;
    std::vector<double> created;
  };
  const std::vector<Case> cases = {
      {"rectangle",
       canvas->create_rectangle(148.5, 87.75, 301.25, 200.125),
       {148.5, 87.75, 301.25, 200.125}},
      {"oval", canvas->create_oval(0.25, 10.5, 101.25, 60), {0.25, 10.5, 101.25, 60}},
      {"polygon",
       canvas->create_polygon({{1.5, 2.5}, {30.25, 4}, {12, 40.75}, {0, 20}}),
       {1.5, 2.5, 30.25, 4, 12, 40.75, 0, 20}},
      {"text", canvas->create_text(700.5, 540.25, "two\nlines", 12), {700.5, 540.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    EXPECT_EQ(canvas->coords(c.id), c.created);
    canvas->move(c.id, 10.5, -3.25);
    canvas->move(c.id, -0.25, 100);
    std::vector<double> moved = c.created;
    for (std::size_t i = 0; i < moved.size(); ++i) {
      moved[i] += i % 2 == 0 ? 10.25 : 96.75;
    }
    EXPECT_EQ(canvas->coords(c.id), moved);
    // The item itself moved too, not just the numbers.
    EXPECT_EQ(qt_item(*canvas, c.id)->pos(), QPointF(10.25, 96.75));
  }
}

TEST_F(CanvasTest, TextBlockIsCentredOnItsPoint) {
  const ItemId id = canvas->create_text(700, 500, "Hello\nthe wider line", 14);
  EXPECT_EQ(canvas->font_size(id), 14.0);
  EXPECT_EQ(scene_rect_of(id).center(), QPointF(700, 500));

  canvas->move(id, 20, -30);
  EXPECT_EQ(scene_rect_of(id).center(), QPointF(720, 470));

  const ItemId single = canvas->create_text(200, 200, "Hello");
  const ItemId trailing = canvas->create_text(200, 200, "Hello\n");
  const QRectF one = scene_rect_of(single);
  const QRectF two = scene_rect_of(trailing);
  EXPECT_EQ(canvas->font_size(single), std::nullopt);
  EXPECT_EQ(two.center(), QPointF(200, 200));
  EXPECT_DOUBLE_EQ(two.height(), 2 * one.height());
  // The visible line moves up by half a line to keep the block centred.
  EXPECT_DOUBLE_EQ(two.top(), one.top() - one.height() / 2);
  EXPECT_EQ(canvas->text(trailing), "Hello\n");
}

TEST_F(CanvasTest, ReplacedTextLooksLikeFreshText) {
  // Each step changes the text in a way a stale per-line cache would get
  // wrong: the longest line shrinking, lines dropping off, lines appearing, a
  // line changed where the texts part, a line break moved, a line added at
  // the end of text that otherwise stays.
  const std::vector<std::string> steps = {
      "short\na much much longer line\nmid",
      "short\nx\nmid",
      "short\nxy\nmid",
      "short\nxy\nmid\nmore",
      "short\nxy",
      "short\nxy\n",
      "shor\ntxy\n",
      "short",
      "short\n\n\nnew line at the end that is long",
      "",
      "again\n",
  };
  // The fresh text is made lower by whole pixels, away from the replaced one.
  constexpr double kApart = 400;
  const ItemId id = canvas->create_text(400, 300, "start", 11);
  for (const std::string& step : steps) {
    SCOPED_TRACE(step);
    canvas->set_text(id, step);
    const ItemId fresh = canvas->create_text(400, 300 + kApart, step, 11);
    EXPECT_EQ(scene_rect_of(id), scene_rect_of(fresh).translated(0, -kApart));
    EXPECT_EQ(canvas->text(id), step);
    const QImage image = grab_scene(*canvas);
    const QRect replaced = scene_rect_of(id).toAlignedRect();
    EXPECT_EQ(image.copy(replaced), image.copy(replaced.translated(0, kApart)));
    canvas->remove(fresh);
  }
}

TEST_F(CanvasTest, UnknownIdsAreIgnoredAndReadAsEmpty) {
  const ItemId known = canvas->create_rectangle(0, 0, 5, 5, {"red"});
  for (const ItemId id : {ItemId{0}, ItemId{-1}, ItemId{99}}) {
    canvas->set_fill(id, "blue");
    canvas->set_outline(id, "blue");
    canvas->set_text(id, "x");
    canvas->move(id, 1, 1);
    canvas->remove(id);
    EXPECT_EQ(canvas->fill(id), "");
    EXPECT_EQ(canvas->outline(id), "");
    EXPECT_EQ(canvas->text(id), "");
    EXPECT_EQ(canvas->outline_width(id), 0);
    EXPECT_EQ(canvas->font_size(id), std::nullopt);
    EXPECT_TRUE(canvas->coords(id).empty());
    EXPECT_FALSE(canvas->exists(id));
  }
  canvas->set_text(known, "not a text item");
  EXPECT_EQ(canvas->items(), std::vector<ItemId>{known});
  EXPECT_EQ(canvas->coords(known), (std::vector<double>{0, 0, 5, 5}));
}

TEST_F(CanvasTest, RemoveTakesTheItemOffTheScene) {
  const ItemId id = canvas->create_oval(0, 0, 10, 10);
  canvas->remove(id);
  EXPECT_FALSE(canvas->exists(id));
  EXPECT_TRUE(canvas->items().empty());
  EXPECT_TRUE(qt_scene(*canvas).items().empty());
}

TEST_F(CanvasTest, PixelsShowFillOutlineAndHollowness) {
  // Width 13.5 straddles the edge: 6.75 either side; mitred corners are square.
  canvas->create_rectangle(100, 100, 300, 250, {"#4c68b5", "black", 13.5});
  canvas->create_rectangle(400, 100, 500, 200, {"", "red", 2});
  canvas->create_rectangle(600, 100, 700, 200, {"green", ""});
  canvas->create_oval(800, 100, 900, 200, {"no such colour", "neither"});
  const QImage image = grab_scene(*canvas);
  struct Probe {
    int x, y;
    QColor expected;
  };
  const Probe probes[] = {
      {200, 175, QColor("#4c68b5")},  // inside
      {100, 175, Qt::black},          // on the edge
      {94, 175, Qt::black},           // outer half of the outline
      {94, 94, Qt::black},            // square corner
      {450, 150, Qt::transparent},    // hollow
      {400, 150, Qt::red},
      {650, 150, Qt::darkGreen},    // "green" is the SVG green, #008000
      {599, 150, Qt::transparent},  // no outline
      {850, 150, Qt::transparent},  // unparseable colours paint nothing
  };
  for (const Probe& probe : probes) {
    SCOPED_TRACE(::testing::PrintToString(probe.x) + "," + ::testing::PrintToString(probe.y));
    EXPECT_EQ(image.pixelColor(probe.x, probe.y).rgba(), probe.expected.rgba());
  }
}

// The colour a text item's glyphs are drawn in: of its pixels, the one
// farthest in lightness from the commonest, its background.
QColor ink_of(const QImage& image, const std::vector<double>& box) {
  const QRect area{QPoint(int(box[0]), int(box[1])), QPoint(int(box[2]), int(box[3]))};
  std::map<QRgb, int> counts;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ++counts[image.pixel(x, y)];
    }
  }
  const QColor background(std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                            return a.second < b.second;
                          })->first);
  QColor ink = background;
  for (const auto& [rgb, count] : counts) {
    if (std::abs(QColor(rgb).lightness() - background.lightness()) >
        std::abs(ink.lightness() - background.lightness())) {
      ink = QColor(rgb);
    }
  }
  return ink;
}

TEST_F(CanvasTest, TextOnABackdropReadsOnWhateverFillItTakes) {
  const ItemId backdrop = canvas->create_rectangle(0, 0, 300, 100, {"white"});
  const ItemId plain = canvas->create_rectangle(300, 0, 600, 100, {"#4c68b5"});
  canvas->set_backdrop(backdrop);
  const ItemId text = canvas->create_text(150, 50, "Rent 100", 20);
  // Black or white, as the middle of a stroke shows it.
  const auto written_in_white = [&] {
    return ink_of(grab_scene(*canvas), canvas->bbox(text)).lightness() > 200;
  };
  struct Case {
    const char* fill;
    bool white;
  };
  // Black where black reads at 4.5:1, white where it does not.
  const Case cases[] = {{"white", false}, {"red", false},  {"green", true},
                        {"blue", true},   {"black", true}, {"", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fill);
    canvas->set_fill(backdrop, c.fill);
    EXPECT_EQ(written_in_white(), c.white);
  }
  canvas->set_fill(backdrop, "black");
  canvas->move(text, 300, 0);
  EXPECT_FALSE(written_in_white()) << "off the backdrop, black, though white would read better";
  canvas->move(plain, 0, 200);
  EXPECT_FALSE(written_in_white());
  canvas->move(text, -300, 0);
  EXPECT_TRUE(written_in_white()) << "back on the black backdrop";
}

}  // namespace
}  // namespace tollmark
