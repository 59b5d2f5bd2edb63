// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: the view that shows the canvas in its window.

#include <QGraphicsScene>
#include <QGraphicsView>

#include <QPointF>
#include <QRectF>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "window/toolkit/ItemId.hpp"
#include "window/toolkit/access/Notices.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/access/ReadingOrder.hpp"
#include "window/toolkit/items/PaintingRegion.hpp"

namespace tollmark::toolkit {

class RectItem;

// Shows the whole scene scaled uniformly to fit, so that the canvas follows
// the window whatever its size, at exactly 1:1 when the viewport matches.
// Where the whole scene would be drawn smaller than 1:1, it shows instead its
// content area, the part that holds anything but background, as large as
// fits, up to 1:1. Ctrl with plus, minus and 0, or with the wheel, zooms in
// from there and back; zoomed, the view scrolls (scroll bars, dragging, the
// wheel) over the content area, and keeps in sight the control with the
// keyboard and whatever it is asked to.
// It also carries what a screen reader finds on the canvas.
class CanvasView : public QGraphicsView, public ReadingHost, public PaintingRegion {
 public:
  CanvasView(QGraphicsScene* scene, QWidget* parent, std::function<std::string(ItemId)> text_of);
  QSize sizeHint() const override;
  // The client size the view takes in a window with `room` for it: the whole
  // scene at 1:1 where it fits, otherwise its content area as large as fits.
  QSize size_for(QSize room) const;
  void set_content_area(const QRectF& area);
  void fit();

  // Zoom levels run from 1, the fitted size, up; each change is told to `listener`.
  void zoom_in() { zoom_to(_zoom_level + 1); }
  void zoom_out() { zoom_to(_zoom_level - 1); }
  void zoom_reset() { zoom_to(0); }
  double zoom() const;
  void on_zoom(std::function<void(double zoom)> listener) { _zoom_listener = std::move(listener); }
  // While zoomed, scrolls as little as it takes to bring `area` of the scene
  // into sight (the control with the keyboard stays in sight).
  void keep_in_sight(const QRectF& area);
  ReadingOrder& reading() override { return _reading; }
  Notices& notices() override { return _notices; }

  // Rectangles on the canvas, whose opaque fills hide the window's background:
  // it is not painted where they are painted over it anyway.
  void add_cover(const RectItem& rectangle) { _covers.push_back(&rectangle); }
  void remove_cover(const RectItem& rectangle);

  // The region of the viewport being painted just now, or null between
  // paints: rectangles paint only what lies in it.
  const QRegion* painting() const override { return _painting; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  // The view paints the window's background itself, rather than Qt beforehand,
  // when it is one opaque colour: then only where no cover hides it.
  void choose_background_painter();
  // Where the covers hide the background now, in viewport pixels.
  std::vector<QRect> covered_pixels() const;
  void paint_background(const QRegion& part, const std::vector<QRect>& covered);
  void paint_items(QPaintEvent* event);

  // The scale at zoom 1 for the view's whole size, scroll bars or not.
  double fitted_scale() const;
  double whole_scene_scale() const;
  // Scales to the zoom level, keeping the scene point `anchor.first` at the
  // viewport point `anchor.second`, or else the middle in the middle.
  void apply_zoom(std::optional<std::pair<QPointF, QPointF>> anchor);
  void zoom_to(int level, std::optional<QPointF> under = std::nullopt);
  void keep_focus_in_sight();

  ReadingOrder _reading;
  Notices _notices;
  std::vector<const RectItem*> _covers;
  const QRegion* _painting = nullptr;
  QRectF _content;  // empty: the whole scene
  int _zoom_level = 0;
  std::function<void(double)> _zoom_listener;
  int _wheel_turned = 0;  // eighths of a degree, towards the next step
};

}  // namespace tollmark::toolkit
