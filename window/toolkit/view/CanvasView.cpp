// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/view/CanvasView.hpp"

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <array>

#include <algorithm>
#include <utility>
#include <vector>

#include "window/toolkit/items/RectItem.hpp"

namespace tollmark::toolkit {

namespace {

// How much larger than the pixels asked for a merged piece may be.
constexpr double kWidening = 1.25;

// From the fitted size up, as desktop programs that zoom step.
constexpr std::array kZoomLevels = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0};
// What is brought into sight keeps this far from the edge of the view.
constexpr int kSightMargin = 12;
// A notch of a mouse wheel, in eighths of a degree.
constexpr int kWheelStep = 120;

double area(const QRect& rect) {
  return static_cast<double>(rect.width()) * rect.height();
}

// The region's rectangles, those close together merged into their bounding
// rectangle: every piece repaints the whole scene under it, walking every
// item, so a band of neighbouring rectangles costs less as one piece a little
// larger than the pixels it was asked for.
std::vector<QRect> merged_pieces(const QRegion& region) {
  struct Piece {
    QRect bounds;
    double asked;  // the area of the region's rectangles inside it
  };
  std::vector<Piece> pieces;
  for (const QRect& rect : region) {
    const auto joined = std::find_if(pieces.begin(), pieces.end(), [&](const Piece& piece) {
      return area(piece.bounds.united(rect)) <= kWidening * (piece.asked + area(rect));
    });
    if (joined == pieces.end()) {
      pieces.push_back({rect, area(rect)});
    } else {
      joined->bounds = joined->bounds.united(rect);
      joined->asked += area(rect);
    }
  }
  std::vector<QRect> merged;
  merged.reserve(pieces.size());
  for (const Piece& piece : pieces) {
    merged.push_back(piece.bounds);
  }
  return merged;
}

bool has_child_widgets(const QWidget& widget) {
  const QObjectList& children = widget.children();
  return std::any_of(children.begin(), children.end(),
                     [](const QObject* child) { return child->isWidgetType(); });
}

}  // namespace

CanvasView::CanvasView(QGraphicsScene* scene, QWidget* parent,
                       std::function<std::string(ItemId)> text_of)
    : QGraphicsView(scene, parent), _reading(*this, std::move(text_of)), _notices(*this) {
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setRenderHint(QPainter::Antialiasing);
  setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
  setTransformationAnchor(QGraphicsView::AnchorViewCenter);
  setResizeAnchor(QGraphicsView::AnchorViewCenter);
  setAlignment(Qt::AlignCenter);
  // The window's background shows around and behind the items.
  setBackgroundRole(QPalette::Window);
  viewport()->setBackgroundRole(QPalette::Window);
  choose_background_painter();
  setMinimumSize(1, 1);
  QObject::connect(scene, &QGraphicsScene::focusItemChanged, this,
                   [this] { keep_focus_in_sight(); });
}

QSize CanvasView::sizeHint() const {
  const QRectF rect = scene() ? scene()->sceneRect() : sceneRect();
  return {qRound(rect.width()), qRound(rect.height())};
}

QSize CanvasView::size_for(QSize room) const {
  const QSize whole = sizeHint();
  if (room.width() >= whole.width() && room.height() >= whole.height()) {
    return whole;
  }
  const QRectF shown = _content.isEmpty() ? QRectF(QPointF(), QSizeF(whole)) : _content;
  const double scale =
      std::min({1.0, room.width() / shown.width(), room.height() / shown.height()});
  return {static_cast<int>(std::floor(shown.width() * scale)),
          static_cast<int>(std::floor(shown.height() * scale))};
}

void CanvasView::set_content_area(const QRectF& area) {
  _content = area;
  fit();
}

double CanvasView::whole_scene_scale() const {
  const QRectF whole = scene()->sceneRect();
  return std::min(width() / whole.width(), height() / whole.height());
}

double CanvasView::fitted_scale() const {
  const double whole = whole_scene_scale();
  if (whole >= 1 || _content.isEmpty() || _content.contains(scene()->sceneRect())) {
    return whole;
  }
  // A pixel to spare: the view scrolls by whole pixels, and would otherwise
  // cut the last row or column of the content.
  return std::min({1.0, (width() - 1) / _content.width(), (height() - 1) / _content.height()});
}

double CanvasView::zoom() const {
  return kZoomLevels[static_cast<std::size_t>(_zoom_level)];
}

void CanvasView::fit() {
  if (!scene() || scene()->sceneRect().isEmpty() || size().isEmpty()) {
    return;
  }
  // Zoomed, the player keeps the part they were looking at.
  if (_zoom_level > 0) {
    apply_zoom(
        std::pair{mapToScene(viewport()->rect().center()), QPointF(viewport()->rect().center())});
  } else {
    apply_zoom(std::nullopt);
  }
}

void CanvasView::apply_zoom(std::optional<std::pair<QPointF, QPointF>> anchor) {
  const bool zoomed = _zoom_level > 0;
  const QRectF whole = scene()->sceneRect();
  // Unzoomed with room for all of it, the whole scene is centred in the view;
  // otherwise the content area is, and is all that scrolls into sight.
  setSceneRect(_content.isEmpty() || (!zoomed && whole_scene_scale() >= 1) ? whole : _content);
  const Qt::ScrollBarPolicy bars = zoomed ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
  setHorizontalScrollBarPolicy(bars);
  setVerticalScrollBarPolicy(bars);
  setDragMode(zoomed ? QGraphicsView::ScrollHandDrag : QGraphicsView::NoDrag);
  // Not fitInView: it keeps a margin, so a viewport the canvas's size would
  // not come out at exactly 1:1.
  const qreal scale = fitted_scale() * zoom();
  setTransform(QTransform::fromScale(scale, scale));
  if (!anchor) {
    centerOn(sceneRect().center());
    return;
  }
  const QPointF now = transform().map(anchor->first) -
                      QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
  const QPointF off = now - anchor->second;
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + qRound(off.x()));
  verticalScrollBar()->setValue(verticalScrollBar()->value() + qRound(off.y()));
}

void CanvasView::zoom_to(int level, std::optional<QPointF> under) {
  level = std::clamp(level, 0, static_cast<int>(kZoomLevels.size()) - 1);
  if (level == _zoom_level) {
    return;
  }
  const QPointF at = under ? *under : QPointF(viewport()->rect().center());
  const QPointF scene_point = mapToScene(at.toPoint());
  _zoom_level = level;
  apply_zoom(std::pair{scene_point, at});
  keep_focus_in_sight();
  if (_zoom_listener) {
    _zoom_listener(zoom());
  }
}

void CanvasView::keep_in_sight(const QRectF& area) {
  if (_zoom_level > 0) {
    ensureVisible(area, kSightMargin, kSightMargin);
    keep_focus_in_sight();
  }
}

void CanvasView::keep_focus_in_sight() {
  const QGraphicsItem* focus = scene() ? scene()->focusItem() : nullptr;
  if (_zoom_level > 0 && focus && focus->isVisible() &&
      scene()->sceneRect().intersects(focus->sceneBoundingRect())) {
    ensureVisible(focus->sceneBoundingRect(), kSightMargin, kSightMargin);
  }
}

void CanvasView::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QGraphicsView::wheelEvent(event);
    return;
  }
  // Ctrl with the wheel zooms about the point under the pointer, a step a
  // notch; a touchpad's small turns add up to one.
  _wheel_turned += event->angleDelta().y();
  const int steps = _wheel_turned / kWheelStep;
  _wheel_turned -= steps * kWheelStep;
  if (steps != 0) {
    zoom_to(_zoom_level + steps, event->position());
  }
  event->accept();
}

void CanvasView::paintEvent(QPaintEvent* event) {
  // A region of several rectangles clips every span the raster engine draws
  // against the whole region, and its outlines are walked along their whole
  // length span by span: under the scattered changes of a move that was most
  // of a redraw. One rectangle at a time, the engine clips to a plain
  // rectangle instead. Each pixel is still painted by the same items in the
  // same order, so the picture is the same.
  const QRegion& region = event->region();
  QPaintEngine* engine = nullptr;
  if (region.rectCount() > 1 && viewport()->devicePixelRatio() == 1) {
    QPainter probe(viewport());
    engine = probe.paintEngine();
  }
  // The engine holds the window's dirty region, on the device; it must be
  // ours moved, or something else is being painted and is left alone.
  const QRegion system = engine ? engine->systemClip() : QRegion();
  const QPoint offset = system.boundingRect().topLeft() - region.boundingRect().topLeft();
  const std::vector<QRect> covered = covered_pixels();
  if (!engine || system != region.translated(offset)) {
    paint_background(region, covered);
    paint_items(event);
    return;
  }
  // A piece wider than the rectangles it holds paints pixels outside the
  // region, or already painted by an earlier piece: each piece is painted
  // whole, background first, so they come out as they were.
  const bool may_widen =
      viewport()->testAttribute(Qt::WA_OpaquePaintEvent) && !has_child_widgets(*viewport());
  const std::vector<QRect> pieces =
      may_widen ? merged_pieces(region) : std::vector<QRect>(region.begin(), region.end());
  for (const QRect& piece : pieces) {
    engine->setSystemClip(QRegion(piece.translated(offset)));
    const QRegion part(piece);
    paint_background(part, covered);
    QPaintEvent part_event(part);
    paint_items(&part_event);
  }
  engine->setSystemClip(system);
}

std::vector<QRect> CanvasView::covered_pixels() const {
  std::vector<QRect> covered;
  if (!viewport()->testAttribute(Qt::WA_OpaquePaintEvent)) {
    return covered;
  }
  const QTransform to_viewport = viewportTransform();
  for (const RectItem* cover : _covers) {
    const QRect hidden = cover->opaque_pixels(to_viewport);
    if (!hidden.isEmpty()) {
      covered.push_back(hidden);
    }
  }
  return covered;
}

void CanvasView::paint_background(const QRegion& part, const std::vector<QRect>& covered) {
  if (!viewport()->testAttribute(Qt::WA_OpaquePaintEvent)) {
    return;  // Qt filled it
  }
  QRegion bare = part;
  const QRect bounds = part.boundingRect();
  for (const QRect& hidden : covered) {
    if (hidden.intersects(bounds)) {
      bare -= hidden;
    }
  }
  if (bare.isEmpty()) {
    return;
  }
  QPainter painter(viewport());
  const QBrush background = viewport()->palette().brush(viewport()->backgroundRole());
  for (const QRect& rect : bare) {
    painter.fillRect(rect, background);
  }
}

void CanvasView::paint_items(QPaintEvent* event) {
  const QRegion* outer = std::exchange(_painting, &event->region());
  QGraphicsView::paintEvent(event);
  _painting = outer;
}

void CanvasView::remove_cover(const RectItem& rectangle) {
  std::erase(_covers, &rectangle);
}

bool CanvasView::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
      choose_background_painter();
      break;
    default:
      break;
  }
  return QGraphicsView::viewportEvent(event);
}

void CanvasView::choose_background_painter() {
  const QBrush background = viewport()->palette().brush(viewport()->backgroundRole());
  const bool ours = background.style() == Qt::SolidPattern && background.isOpaque();
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent, ours);
  viewport()->setAutoFillBackground(!ours);
}

void CanvasView::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  fit();
}

bool CanvasView::focusNextPrevChild(bool next) {
  // Past the last control on the canvas Tab comes round to the first again,
  // rather than leaving the canvas: the window holds nothing else to reach.
  if (QGraphicsView::focusNextPrevChild(next)) {
    return true;
  }
  if (scene() && scene()->focusItem()) {
    scene()->setFocusItem(nullptr);
    return QGraphicsView::focusNextPrevChild(next);
  }
  return false;
}

}  // namespace tollmark::toolkit
