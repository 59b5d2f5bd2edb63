// Runs on an offscreen screen of the size given as the first argument
// ("2560x1600"), which the platform reads once at start: hence its own binary.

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
#include "tools/QtAccess.hpp"
#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {
namespace {

constexpr double kWidth = 1400;
constexpr double kHeight = 1080;

TEST(TopLevelScreenTest, ShowFitsTheCanvasToTheScreen) {
  TopLevel top(InstantPause{});
  Canvas canvas(top, kWidth, kHeight);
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
    EXPECT_EQ(client, QSize(1400, 1080));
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
