// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The panel's controls under one of the looks a Debian desktop hands a Qt
// program, named by the first argument: a widget style, a platform theme or
// both, which Qt reads once at start, hence a run of its own per look. The
// places and the frames on the canvas were laid out once; whatever the look,
// every control must stay inside its place and its text must stay readable.
//
//   test_window_styles LOOK [OUTPUT.png] [gtest options]
//
// The GTK theme opens the X display that DISPLAY names (the tests start a
// private Xvfb); the window itself is offscreen.

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "OffscreenGame.hpp"
#include "tools/QtAccess.hpp"

namespace tollmark {
namespace {

struct Look {
  const char* name;
  const char* style;           // QT_STYLE_OVERRIDE, or nothing
  const char* platform_theme;  // QT_QPA_PLATFORMTHEME, or nothing
  const char* qt6ct_style;     // with qt6ct: its style and its darker scheme
  const char* expect_style;    // the style the application must end up with
  bool dark;
  bool high_contrast = false;  // a style made for it: the game follows
};

const Look kLooks[] = {
    {"fusion", "Fusion", nullptr, nullptr, "fusion", false},
    {"fusion-dark", nullptr, "qt6ct", "Fusion", "fusion", true},
    {"windows", "Windows", nullptr, nullptr, "windows", false},
    {"adwaita", "Adwaita", nullptr, nullptr, "adwaita", false},
    {"adwaita-dark", "Adwaita-Dark", nullptr, nullptr, "adwaita-dark", true},
    {"adwaita-highcontrast", "Adwaita-HighContrast", nullptr, nullptr, "adwaita-highcontrast",
     false, true},
    {"adwaita-highcontrastinverse", "Adwaita-HighContrastInverse", nullptr, nullptr,
     "adwaita-highcontrastinverse", true, true},
    {"gtk3-dark", nullptr, "gtk3", nullptr, nullptr, true},
    {"qt6ct-windows-dark", nullptr, "qt6ct", "Windows", "windows", true},
};

const Look* look = nullptr;
QString output;

// The frame the buy button sits in, as the panel draws it.
const QRect kBuyFrame(QPoint(1040, 460), QPoint(1240, 545));

double luminance(QRgb rgb) {
  const auto channel = [](int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of a control's text with the control's own background: the
// commonest colour inside it against the colour that stands out most from
// it. Only the middle is looked at, clear of the frame; glyph stems are wide
// enough at these sizes to reach their full colour.
double text_contrast(const QImage& window, const QRect& control) {
  const QRect inside = control.adjusted(4, 4, -4, -4);
  std::map<QRgb, int> counts;
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) {
      ++counts[window.pixel(x, y)];
    }
  }
  const QRgb background =
      std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
        return a.second < b.second;
      })->first;
  double best = 1;
  for (const auto& [colour, count] : counts) {
    best = std::max(best, contrast(colour, background));
  }
  return best;
}

QRect scene_rect(QWidget& widget) {
  return widget.graphicsProxyWidget()->sceneBoundingRect().toAlignedRect();
}

bool apart(const QRect& a, const QRect& b) {
  // Rectangles of whole pixels: one that ends at x = 10 and one that starts
  // at x = 11 touch.
  return !a.adjusted(-1, -1, 1, 1).intersects(b);
}

class StylesTest : public ::testing::Test {
 protected:
  StylesTest() : game(2026) { canvas().force_redraw(); }
  Canvas& canvas() { return game.canvas(); }
  QWidget& window() { return qt_widget(game.window().top_level()); }
  QWidget& button(const char* label) {
    QAbstractButton* found = find_button(canvas(), label);
    EXPECT_NE(found, nullptr) << label;
    return *found;
  }
  QImage grab() {
    canvas().force_redraw();
    return window().grab().toImage().convertToFormat(QImage::Format_RGB32);
  }
  // The window active, then behind another: styles may draw both differently.
  template <typename Check>
  void in_both_states(Check check) {
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    check("active", grab());
    QWidget other;
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(window().isActiveWindow());
    check("inactive", grab());
  }

  OffscreenGame game;
};

TEST_F(StylesTest, TheLookAskedForIsTheOneInUse) {
  // qt6ct wraps the style it was told to use.
  const QStyle* style = QApplication::style();
  if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
    style = proxy->baseStyle();
  }
  if (look->expect_style) {
    EXPECT_EQ(style->name().toStdString(), look->expect_style);
  }
  const double window = QApplication::palette().color(QPalette::Window).lightnessF();
  std::printf("%s: style %s, window colour lightness %.2f\n", look->name,
              style->name().toUtf8().constData(), window);
  EXPECT_EQ(window < 0.5, look->dark) << "the palette is not the one asked for";
  EXPECT_EQ(canvas().high_contrast(), look->high_contrast);
}

TEST_F(StylesTest, ControlsStayInTheirPlaces) {
  const QRect buy = scene_rect(button("Buy Property"));
  EXPECT_TRUE(kBuyFrame.adjusted(1, 1, -1, -1).contains(buy))
      << "Buy Property at " << buy.x() << "," << buy.y() << " " << buy.width() << "x"
      << buy.height() << " is not inside its frame";

  const std::vector<std::pair<const char*, QRect>> column = {
      {"the type toggle", scene_rect(button("Human"))},
      {"the shape toggle", scene_rect(button("Dragon"))},
      {"add player", scene_rect(button("add player"))},
  };
  for (std::size_t i = 0; i < column.size(); ++i) {
    for (std::size_t j = i + 1; j < column.size(); ++j) {
      EXPECT_TRUE(apart(column[i].second, column[j].second))
          << column[i].first << " and " << column[j].first << " touch";
    }
  }
  for (const auto& [name, rect] : column) {
    std::printf("%s: %s %dx%d\n", look->name, name, rect.width(), rect.height());
  }
  std::printf("%s: Buy Property %dx%d\n", look->name, buy.width(), buy.height());
}

TEST_F(StylesTest, TheTwoEntriesAreTwo) {
  // They meet at the canvas's y = 810 by design; what tells them apart is the
  // edge each draws, which must stand out from the field inside it.
  const std::vector<QLineEdit*> entries = entries_top_down(canvas());
  ASSERT_EQ(entries.size(), 2U);
  const QRect name = scene_rect(*entries[0]);
  in_both_states([&](const char* state, const QImage& image) {
    const int x = name.center().x();
    const QRgb field = image.pixel(x, name.center().y());
    double edge = 1;
    for (int y = name.bottom() - 1; y <= name.bottom() + 2; ++y) {
      edge = std::max(edge, contrast(image.pixel(x, y), field));
    }
    std::printf("%s, %s: edge between the entries %.2f:1\n", look->name, state, edge);
    EXPECT_GE(edge, 1.5) << state << ": the entries run into one another";
  });
}

TEST_F(StylesTest, TextsAreReadable) {
  const std::vector<QLineEdit*> entries = entries_top_down(canvas());
  ASSERT_EQ(entries.size(), 2U);
  entries[0]->setText("Jürgen");
  entries[1]->setText("red");
  std::vector<std::pair<std::string, QWidget*>> controls = {
      {"roll dice", &button("roll dice")},   {"Buy Property", &button("Buy Property")},
      {"add player", &button("add player")}, {"Human", &button("Human")},
      {"Dragon", &button("Dragon")},         {"the name entry", entries[0]},
      {"the colour entry", entries[1]},
  };
  in_both_states([&](const char* state, const QImage& image) {
    if (!output.isEmpty() && std::string(state) == "active") {
      image.save(output);
    }
    for (const auto& [name, widget] : controls) {
      const double ratio = text_contrast(image, scene_rect(*widget));
      std::printf("%s, %s: %s %.1f:1\n", look->name, state, name.c_str(), ratio);
      EXPECT_GE(ratio, 4.5) << name << ", " << state;
    }
  });
}

// qt6ct reads its settings from the user's configuration; here a private one
// with the given style and the darker colour scheme qt6ct ships.
bool write_qt6ct_config(const QString& home, const char* style) {
  if (!QDir().mkpath(home + "/qt6ct")) {
    return false;
  }
  QFile config(home + "/qt6ct/qt6ct.conf");
  if (!config.open(QIODevice::WriteOnly)) {
    return false;
  }
  config.write(QByteArray("[Appearance]\ncolor_scheme_path=/usr/share/qt6ct/colors/darker.conf\n"
                          "custom_palette=true\nstyle=") +
               style + "\n");
  return true;
}

}  // namespace
}  // namespace tollmark

int main(int argc, char** argv) {
  using namespace tollmark;
  ::testing::InitGoogleTest(&argc, argv);
  const std::string name = argc > 1 ? argv[1] : "";
  for (const Look& candidate : kLooks) {
    if (name == candidate.name) {
      look = &candidate;
    }
  }
  if (!look) {
    std::fprintf(stderr, "usage: %s LOOK [OUTPUT.png]; LOOK is one of:", argv[0]);
    for (const Look& candidate : kLooks) {
      std::fprintf(stderr, " %s", candidate.name);
    }
    std::fprintf(stderr, "\n");
    return 2;
  }
  output = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qunsetenv("QT_STYLE_OVERRIDE");
  qunsetenv("QT_QPA_PLATFORMTHEME");
  if (look->style) {
    qputenv("QT_STYLE_OVERRIDE", look->style);
  }
  if (look->platform_theme) {
    qputenv("QT_QPA_PLATFORMTHEME", look->platform_theme);
  }
  QTemporaryDir config;
  if (look->qt6ct_style) {
    if (!config.isValid() || !write_qt6ct_config(config.path(), look->qt6ct_style)) {
      std::fprintf(stderr, "cannot write qt6ct's settings\n");
      return 1;
    }
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  }
  if (std::string(look->name) == "gtk3-dark") {
    qputenv("GTK_THEME", "Adwaita:dark");
  }
  QApplication application(argc, argv);
  return RUN_ALL_TESTS();
}
