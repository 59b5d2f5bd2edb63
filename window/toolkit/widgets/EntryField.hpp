#pragma once

// Private to the toolkit layer: a single-line entry field on the canvas.

#include <QGraphicsProxyWidget>
#include <QLineEdit>

#include <string>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/widgets/PlacedWidget.hpp"

namespace tollmark::toolkit {

class CanvasEntry final : public QLineEdit, public PlacedOnCanvas {};

class EntryImpl final : public Entry {
 public:
  EntryImpl(QGraphicsProxyWidget* proxy, QLineEdit* edit, double canvas_width);
  std::string text() const override;
  void set_text(const std::string& text) override;
  void place(double x, double y) override { _placed.place(x, y); }
  Point position() const override { return _placed.position(); }

  QLineEdit& edit() const { return *_edit; }
  QGraphicsProxyWidget& proxy() const { return _placed.proxy(); }

 private:
  QLineEdit* _edit;
  PlacedWidget _placed;
};

}  // namespace tollmark::toolkit
