// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/InstantPause.hpp"
#include "tools/QtAccess.hpp"
#include "window/GuiHub.hpp"
#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

// A bare canvas of the game's size in its own window, with scripted draws and
// instant pauses, and no game on it: the toolkit on its own. Any failure the
// window reports fails the test.
class CanvasTest : public ::testing::Test {
 protected:
  static constexpr double kWidth = GuiHub::kCanvasWidth;
  static constexpr double kHeight = GuiHub::kCanvasHeight;

  InstantPause pauses;
  // The canvas must go before its window: members are destroyed in reverse.
  std::unique_ptr<TopLevel> top = std::make_unique<TopLevel>(pauses);
  std::unique_ptr<Canvas> canvas = std::make_unique<Canvas>(*top, kWidth, kHeight,
                                                                   GuiHub::kTokenImageBytes);

  CanvasTest() {
    top->set_failure_report(
        [](const std::string& line) { ADD_FAILURE() << "the canvas reported: " << line; });
  }

  QRectF scene_rect_of(ItemId id) { return qt_item(*canvas, id)->sceneBoundingRect(); }

  // The pixels the window really shows, as the platform holds them.
  QColor window_pixel(int x, int y) {
    QWindow* window = qt_widget(*top).windowHandle();
    return window->screen()->grabWindow(window->winId(), x, y, 1, 1).toImage().pixelColor(0, 0);
  }
};

}  // namespace tollmark
