// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Test-only access to the Qt objects behind the toolkit layer, so that tests
// can click real buttons, type into real entries and read back pixels. The
// game never includes this header.

#include <QAbstractButton>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPoint>
#include <QWidget>
#include <string>
#include <vector>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

QGraphicsView& qt_view(Canvas& canvas);
QGraphicsScene& qt_scene(Canvas& canvas);
// nullptr for an unknown id.
QGraphicsItem* qt_item(Canvas& canvas, ItemId id);
// Whether a text item draws a line shortened with an ellipsis, for want of room.
bool drawn_shortened(Canvas& canvas, ItemId id);
QAbstractButton& qt_button(PushButton& button);
QGraphicsProxyWidget& qt_proxy(PushButton& button);
QLineEdit& qt_entry(Entry& entry);
QGraphicsProxyWidget& qt_proxy(Entry& entry);
QWidget& qt_widget(TopLevel& top);
// Whether a placed widget stands on the canvas, where mouse and keyboard reach it.
bool on_canvas(const QWidget& widget);

// While it lives, Qt believes a screen reader listens, as the desktop's
// accessibility bus tells it on a real display: change events are sent and
// the game waits for a reader where it would.
class ReaderListening {
 public:
  ReaderListening();
  ~ReaderListening();
  ReaderListening(const ReaderListening&) = delete;
  ReaderListening& operator=(const ReaderListening&) = delete;
};

// The latest sentences told to a reader (ScreenReader::announce), oldest first.
std::vector<std::string> told(Canvas& canvas);

// What was told to a reader since the last call. The bridge keeps only the
// latest sentences: those it kept at the last call are found again at the
// start of what it keeps now.
class NewlyTold {
 public:
  std::vector<std::string> since_last(Canvas& canvas);

 private:
  std::vector<std::string> _last;
};

// How many times the canvas was made to redraw at once (force_redraw).
long long forced_redraws(Canvas& canvas);

// The button now labelled `label`, or nullptr.
QAbstractButton* find_button(Canvas& canvas, const std::string& label);
// The canvas's entry fields, top to bottom.
std::vector<QLineEdit*> entries_top_down(Canvas& canvas);

// Where a canvas point shows in the view's viewport, whatever the scale: the
// place to aim a mouse click at.
QPoint viewport_point(Canvas& canvas, Point point);

// The whole scene rendered at 1:1 into a transparent ARGB32 image of the
// canvas's size (widgets included, window background not).
QImage grab_scene(Canvas& canvas);

// Packs the canvas if needed and shows its window with a client area of
// exactly the canvas's size, whatever the screen, so that the view is at 1:1;
// returns once the window is exposed.
void show_unscaled(Canvas& canvas);

}  // namespace tollmark
