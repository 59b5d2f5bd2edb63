// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// Runs on an offscreen screen of the size given as the first argument
// ("2560x1600"), which the platform reads once at start: hence its own binary.
// The bare canvas is fitted whole; the game's window shows its board, panel
// and hint as large as the screen allows, and zooms in from there.

#include <QAbstractButton>
#include <QApplication>
#include <QGraphicsView>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "support/InstantPause.hpp"
#include "tools/OffscreenGame.hpp"
#include "tools/QtAccess.hpp"
#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {
namespace {

constexpr double kWidth = GuiHub::kCanvasWidth;
constexpr double kHeight = GuiHub::kCanvasHeight;

TEST(TopLevelScreenTest, ShowFitsTheCanvasToTheScreen) {
  TopLevel top(InstantPause{});
  Canvas canvas(top, kWidth, kHeight, GuiHub::kTokenImageBytes);
  int presses = 0;
  PushButton& button = canvas.create_button("Far corner", 12, [&] { ++presses; });
  button.place(1250, 1020);
  canvas.pack();
  top.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&qt_widget(top)));

  const QStringList size = QCoreApplication::arguments().value(1, "2560x1600").split('x');
  ASSERT_EQ(QGuiApplication::primaryScreen()->geometry().size(),
            QSize(size.value(0).toInt(), size.value(1).toInt()))
      << "the platform took the screen configuration";
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  const QRect frame = qt_widget(top).frameGeometry();
  const QSize client = qt_widget(top).size();
  QGraphicsView& view = qt_view(canvas);
  if (available.width() >= 1600 && available.height() >= 1200) {
    EXPECT_EQ(client, QSize(int(kWidth), int(kHeight)));
    EXPECT_TRUE(view.transform().isIdentity());
    EXPECT_EQ(viewport_point(canvas, {148, 87}), QPoint(148, 87));
  } else {
    EXPECT_TRUE(available.contains(frame)) << "the whole window is on the screen";
    EXPECT_NEAR(double(client.width()) / client.height(), kWidth / kHeight, 0.01);
    const double scale = std::min(client.width() / kWidth, client.height() / kHeight);
    EXPECT_LT(scale, 1.0);
    EXPECT_DOUBLE_EQ(view.transform().m11(), scale);
  }
  const QPointF centre = qt_proxy(button).sceneBoundingRect().center();
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                    viewport_point(canvas, {centre.x(), centre.y()}));
  EXPECT_EQ(presses, 1);
}

// The game's whole window on this screen, shown as the game shows it.
class GameScreenTest : public ::testing::Test {
 protected:
  GameScreenTest() : _offscreen(2026, OffscreenGame::Shown::kNo) {
    top().set_failure_report(
        [](const std::string& line) { ADD_FAILURE() << "the game reported: " << line; });
    top().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&qt_widget(top())));
  }

  TopLevel& top() { return _offscreen.window().top_level(); }
  Canvas& canvas() { return _offscreen.canvas(); }
  Tollmark& game() { return _offscreen.game(); }
  QGraphicsView& view() { return qt_view(canvas()); }
  // What of the canvas the view shows now.
  QRectF in_sight() { return view().mapToScene(view().viewport()->rect()).boundingRect(); }
  void zoom_in() { QTest::keySequence(&qt_widget(top()), QKeySequence::ZoomIn); }
  void press(Qt::Key key) { QTest::keyClick(&view(), key); }

  // The height, in the window's pixels, of the digit that numbers the tile
  // at `position`: the rows its ink darkens more than half way.
  int digit_height(int position) {
    const std::vector<double> tile =
        canvas().coords(*game().get_game_space_object(position).get_gui_element());
    canvas().keep_in_sight(*game().get_game_space_object(position).get_gui_element());
    canvas().force_redraw();
    const QImage shown = qt_widget(top()).grab().toImage();
    const QRect digit = QRect(view().mapFromScene(QPointF(tile[0] + 2, tile[1] + 2)),
                              view().mapFromScene(QPointF(tile[0] + 12, tile[1] + 16)))
                            .translated(view().mapTo(&qt_widget(top()), QPoint()));
    int first = -1;
    int last = -1;
    for (int y = digit.top(); y <= digit.bottom(); ++y) {
      for (int x = digit.left(); x <= digit.right(); ++x) {
        if (qGray(shown.pixel(x, y)) < 128) {
          first = first < 0 ? y : first;
          last = y;
          break;
        }
      }
    }
    return first < 0 ? 0 : last - first + 1;
  }

 private:
  OffscreenGame _offscreen;
};

TEST_F(GameScreenTest, TheBoardFillsTheWindowWithoutItsMargin) {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(qt_widget(top()).frameGeometry()))
      << "the whole window is on the screen";
  // The board's frame, the panel's and the hint above them, at the least.
  const QRectF content(QPointF(128.25, 92.5), QPointF(1351.75, 951.75));
  EXPECT_TRUE(in_sight().contains(content)) << "all of the game shows";
  if (available.width() >= 1600 && available.height() >= 1200) {
    EXPECT_TRUE(view().transform().isIdentity());
    EXPECT_EQ(qt_widget(top()).size(), QSize(int(kWidth), int(kHeight)));
  } else {
    // As large as the game fits, none of the brown around it but a sliver.
    EXPECT_LT(in_sight().height(), content.height() + 8);
    EXPECT_GT(view().transform().m11(), qt_widget(top()).height() / kHeight)
        << "larger than the whole canvas would be";
  }
}

TEST_F(GameScreenTest, TileDigitsAreLargeEnoughAndGrowWithZoom) {
  const int fitted = digit_height(6);
  if (QGuiApplication::primaryScreen()->availableGeometry().height() <= 800) {
    EXPECT_GE(fitted, 8);
  } else {
    EXPECT_EQ(fitted, 9) << "at 1:1";
  }
  int zoomed = fitted;
  for (int press = 0; press < 10; ++press) {
    zoom_in();
    zoomed = digit_height(6);
  }
  EXPECT_GE(zoomed, 18);
  EXPECT_GE(zoomed, 3 * fitted - 2) << "to three times the fitted size at least";
}

TEST_F(GameScreenTest, AGameAtTwiceTheSizeKeepsTheKeyboardAndTheOfferInSight) {
  // Two players typed in and added with the keyboard, then zoomed to 2x.
  press(Qt::Key_Tab);  // the name field
  for (const char* name : {"Ann", "Bob"}) {
    QWidget* field = QApplication::focusWidget();
    ASSERT_NE(field, nullptr);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, name);
    for (int tab = 0; tab < 4; ++tab) {
      press(Qt::Key_Tab);  // on to "add player"
    }
    press(Qt::Key_Space);
    for (int tab = 0; tab < 4; ++tab) {
      QTest::keyClick(&view(), Qt::Key_Tab, Qt::ShiftModifier);  // back to the name field
    }
  }
  ASSERT_EQ(game().get_all_players().size(), 2u);
  for (int step = 0; step < 4; ++step) {
    zoom_in();
  }
  QAbstractButton* buy = find_button(canvas(), "Buy Property");
  ASSERT_NE(buy, nullptr);
  const auto check_sight = [&](int key) {
    const QRectF sight = in_sight();
    if (QGraphicsItem* focus = view().scene()->focusItem()) {
      EXPECT_TRUE(sight.contains(focus->sceneBoundingRect())) << "the keyboard, key " << key;
    }
    if (on_canvas(*buy)) {
      EXPECT_TRUE(sight.contains(buy->graphicsProxyWidget()->sceneBoundingRect()))
          << "the offer, key " << key;
    }
  };
  // Tab to the die and roll; when a purchase is offered, Tab on to it, buy,
  // and the keyboard is back on the die.
  press(Qt::Key_Tab);
  const auto has_keyboard = [&](const QAbstractButton* button) {
    const QGraphicsItem* focus = view().scene()->focusItem();
    return button && focus == button->graphicsProxyWidget();
  };
  QAbstractButton* die = find_button(canvas(), "roll dice");
  for (int key = 0; key < 4000 && game().check_game_over().empty(); ++key) {
    const bool on_die = has_keyboard(die);
    if (on_die && on_canvas(*buy)) {
      press(Qt::Key_Tab);
    } else if (on_die || has_keyboard(buy)) {
      press(Qt::Key_Space);
    } else {
      press(Qt::Key_Tab);
    }
    check_sight(key);
    if (HasFailure()) {
      break;
    }
  }
  EXPECT_FALSE(game().check_game_over().empty()) << "the game was played to its end";
}

}  // namespace
}  // namespace tollmark

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  const std::string size = argc > 1 ? argv[1] : "2560x1600";
  const auto x = size.find('x');
  if (x == std::string::npos) {
    std::fprintf(stderr, "usage: %s WIDTHxHEIGHT [gtest options]\n", argv[0]);
    return 2;
  }
  const std::filesystem::path config = std::filesystem::temp_directory_path() /
                                       ("tollmark-screen-" + std::to_string(getpid()) + ".json");
  std::ofstream(config) << R"({"screens":[{"name":"s","x":0,"y":0,"width":)" << size.substr(0, x)
                        << R"(,"height":)" << size.substr(x + 1) << R"(,"logicalDpi":96}]})";
  const std::string platform = "offscreen:configfile=" + config.string();
  qputenv("QT_QPA_PLATFORM", platform.c_str());
  QApplication application(argc, argv);
  std::filesystem::remove(config);
  QApplication::setStyle("Fusion");
  return RUN_ALL_TESTS();
}
