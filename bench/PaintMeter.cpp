// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "PaintMeter.hpp"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPaintEvent>
#include <QRect>
#include <QRegion>
#include <QWidget>

namespace tollmark {

// Counts a widget's paint events and their area by filtering its events from construction to
// destruction, so the widget must outlive the meter.
PaintMeter::PaintMeter(QWidget& widget) : _widget(widget) {
  widget.installEventFilter(this);
}

PaintMeter::~PaintMeter() {
  _widget.removeEventFilter(this);
}

bool PaintMeter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &_widget && event->type() == QEvent::Paint) {
    ++_paints;
    // A region's rectangles don't overlap, so no pixel counts twice; one of 10x20 adds 200.
    for (const QRect& rect : static_cast<QPaintEvent*>(event)->region()) {
      _area += static_cast<long long>(rect.width()) * rect.height();
    }
  }
  // False passes the event on, so the widget still paints itself.
  return false;
}

void wait_for_first_paint(const PaintMeter& meter) {
  QElapsedTimer timer;
  timer.start();
  // Gives up after five seconds, so returning doesn't prove a paint happened.
  while (meter.paints() == 0 && timer.elapsed() < 5000) {
    QCoreApplication::processEvents();
  }
}

}  // namespace tollmark
