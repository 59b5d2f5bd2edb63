#pragma once

// Private to the toolkit layer: the view that shows the canvas in its window.

#include <QGraphicsScene>
#include <QGraphicsView>

#include <functional>
#include <string>

#include "rules/CanvasItemId.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"

namespace tollmark::toolkit {

// Shows the whole scene scaled uniformly to fit, so that the canvas follows
// the window whatever its size, at exactly 1:1 when the viewport matches.
// It also carries what a screen reader finds on the canvas.
class CanvasView : public QGraphicsView, public ReadingHost {
 public:
  CanvasView(QGraphicsScene* scene, QWidget* parent,
             std::function<std::string(CanvasItemId)> text_of);
  QSize sizeHint() const override;
  void fit();
  ReadingOrder& reading() override { return _reading; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  ReadingOrder _reading;
};

}  // namespace tollmark::toolkit
