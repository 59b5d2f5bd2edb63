// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QEvent;
class QWidget;

namespace tollmark {

// Adds up the area the paint events of one widget ask for.
class PaintMeter final : public QObject {
 public:
  explicit PaintMeter(QWidget& widget);
  ~PaintMeter() override;
  PaintMeter(const PaintMeter&) = delete;
  PaintMeter& operator=(const PaintMeter&) = delete;

  long long paints() const { return _paints; }
  long long area() const { return _area; }
  void reset() { _paints = _area = 0; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget& _widget;
  long long _paints = 0;
  long long _area = 0;
};

// Processes events until `meter` has seen a paint: the first frame is on screen.
void wait_for_first_paint(const PaintMeter& meter);

}  // namespace tollmark
