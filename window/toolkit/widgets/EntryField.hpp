// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: a single-line entry field on the canvas.

#include <QGraphicsProxyWidget>
#include <QLineEdit>

#include <memory>
#include <string>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/widgets/ControlLook.hpp"
#include "window/toolkit/widgets/PlacedWidget.hpp"

namespace tollmark::toolkit {

// The two entries meet edge to edge, and a style may draw a field this low
// without any frame; then the entry draws a faint edge of its own, so that
// they do not run into one block.
class CanvasEntry final : public QLineEdit, public PlacedOnCanvas {
 public:
  void show_focus_ring(bool shown) { _ring.set_shown(*this, shown); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool style_draws_edge() const;
  FocusRing _ring;
};

class EntryImpl final : public Entry {
 public:
  static std::unique_ptr<EntryImpl> make(QGraphicsScene& scene, double canvas_width);
  EntryImpl(QGraphicsProxyWidget* proxy, QLineEdit* edit, double canvas_width);
  std::string text() const override;
  void set_text(const std::string& text) override;
  void place(double x, double y) override { _placed.place(x, y); }
  Point position() const override { return _placed.position(); }

  QLineEdit& edit() const { return *_edit; }
  void show_focus_ring(bool shown) { static_cast<CanvasEntry*>(_edit)->show_focus_ring(shown); }
  QGraphicsProxyWidget& proxy() const { return _placed.proxy(); }
  PlacedWidget& placed() { return _placed; }

 private:
  QLineEdit* _edit;
  PlacedWidget _placed;
};

}  // namespace tollmark::toolkit
