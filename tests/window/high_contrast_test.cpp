// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// High contrast, switched with its key: every text at least 7:1 on what it
// lies on, hollow outlines and the keyboard's place at least 3:1 against
// what surrounds them, and the default look back as it was when switched
// off. Measured from the pixels of the drawn scene.

#include <QImage>
#include <QKeySequence>
#include <QRect>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.hpp"
#include "Seeing.hpp"
#include "tools/QtAccess.hpp"
#include "window/GuiLook.hpp"

namespace tollmark {
namespace {

class HighContrastTest : public GameFixture {
 protected:
  void switch_contrast() {
    QTest::keySequence(&qt_widget(top_level()), QKeySequence(GuiLook::kHighContrastKey));
  }
  static QRect rect_of(const std::vector<double>& box) {
    return QRect(QPoint(int(box[0]), int(box[1])), QPoint(int(box[2]), int(box[3])))
        .intersected(QRect(0, 0, int(GuiHub::kCanvasWidth), int(GuiHub::kCanvasHeight)));
  }
  std::string last_told() {
    const std::vector<std::string> all = told(canvas());
    return all.empty() ? "" : all.back();
  }
};

TEST_F(HighContrastTest, TheKeySwitchesItAReaderHearsAndTheDefaultLookComesBack) {
  add_player("Ann", "green");
  buy("Ann", 4);
  const QImage before = grab_scene(canvas());
  switch_contrast();
  EXPECT_TRUE(canvas().high_contrast());
  EXPECT_EQ(last_told(), "High contrast on.");
  EXPECT_NE(grab_scene(canvas()), before);
  switch_contrast();
  EXPECT_FALSE(canvas().high_contrast());
  EXPECT_EQ(last_told(), "High contrast off.");
  EXPECT_EQ(grab_scene(canvas()), before) << "pixel for pixel";
  EXPECT_EQ(fill(tile(4)), "green") << "the colours read back as set";
}

TEST_F(HighContrastTest, EveryTextReadsAtSevenToOne) {
  for (std::size_t i = 0; i < kColourOptions.size(); ++i) {
    add_player(std::string(1, char('A' + i)), kColourOptions[i]);
    buy(std::string(1, char('A' + i)), int(i) + 1);
  }
  go_bankrupt("C");  // a hollow tile, the board through it
  logic().set_cur_player("B");
  switch_contrast();
  const QImage scene = grab_scene(canvas());
  // Every text on the canvas but GO's label, under the tokens.
  const ItemId go_label = tile(0) + 1;
  int measured = 0;
  for (const ItemId id : canvas().items()) {
    // Text items, and the ovals labelled with a mark.
    if (canvas().text(id).empty() || id == go_label) {
      continue;
    }
    SCOPED_TRACE(canvas().text(id));
    EXPECT_GE(text_contrast(scene, rect_of(canvas().bbox(id))), 7.0);
    ++measured;
  }
  EXPECT_GT(measured, 50) << "tiles, marks, the panels, the hint and the caption";
  // The buttons' own text too.
  for (const char* label : {"roll dice", "add player", "Human"}) {
    SCOPED_TRACE(label);
    const QRectF shown = button(label).graphicsProxyWidget()->sceneBoundingRect();
    EXPECT_GE(text_contrast(scene, shown.toRect().adjusted(4, 4, -4, -4)), 7.0);
  }
}

TEST_F(HighContrastTest, HollowOutlinesStandOutOnAnyColour) {
  // A yellow player gone bankrupt, their token hollow on a white tile and
  // their space hollow on the board.
  add_player("Yve", "yellow");
  buy("Yve", 2);
  add_player("Gus", "green");
  buy("Gus", 4);
  const std::vector<double> white_tile = canvas().coords(tile(6));
  const std::vector<double> at = canvas().coords(token("Yve"));
  canvas().move(token("Yve"), white_tile[0] + 40 - at[0], white_tile[1] + 30 - at[1]);
  go_bankrupt("Yve");
  go_bankrupt("Gus");  // the last two: no winner floods the board
  switch_contrast();
  const QImage scene = grab_scene(canvas());
  // The strongest contrast an outline makes with what lies beside it,
  // across a strip through it.
  const auto standing_out = [&](QPoint outside, QPoint across) {
    const QColor beside(scene.pixel(outside));
    double best = 1;
    for (int step = 0; step <= 12; ++step) {
      const QPoint p = outside + across * step / 12;
      best = std::max(best, contrast_ratio(QColor(scene.pixel(p)), beside));
    }
    return best;
  };
  // Across the top edges of the hollow tiles, from the board above them.
  for (const int position : {2, 4}) {
    SCOPED_TRACE(position);
    const std::vector<double> c = canvas().coords(tile(position));
    EXPECT_GE(standing_out(QPoint(int(c[0]) + 60, int(c[1]) - 6), QPoint(0, 12)), 3.0);
  }
  // Around a corner of the hollow token's outline, which lies on the white tile.
  const QColor white(Qt::white);
  double token_edge = 1;
  const QPoint corner{static_cast<int>(white_tile[0]) + 40, static_cast<int>(white_tile[1]) + 30};
  for (int dy = -6; dy <= 6; ++dy) {
    for (int dx = -6; dx <= 6; ++dx) {
      token_edge =
          std::max(token_edge, contrast_ratio(QColor(scene.pixel(corner + QPoint(dx, dy))), white));
    }
  }
  EXPECT_GE(token_edge, 3.0);
}

TEST_F(HighContrastTest, TheKeyboardsPlaceIsRinged) {
  switch_contrast();
  QAbstractButton& add = button("add player");
  const QRect shown = add.graphicsProxyWidget()->sceneBoundingRect().toRect();
  const QImage unfocused = grab_scene(canvas());
  for (int tab = 0; tab < 5; ++tab) {
    QTest::keyClick(&qt_view(canvas()), Qt::Key_Tab);  // through the panel to "add player"
  }
  ASSERT_TRUE(add.hasFocus());
  const QImage focused = grab_scene(canvas());
  // Along the button's edge, the change the keyboard's arrival makes.
  double change = 1;
  for (int x = shown.left() + 4; x < shown.right() - 4; ++x) {
    change = std::max(change, contrast_ratio(QColor(focused.pixel(x, shown.top() + 1)),
                                             QColor(unfocused.pixel(x, shown.top() + 1))));
  }
  EXPECT_GE(change, 3.0);
}

}  // namespace
}  // namespace tollmark
