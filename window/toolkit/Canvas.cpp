#include "window/toolkit/Canvas.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsEllipseItem>
#include <QPolygonF>
#include <QVBoxLayout>
#include <QtGlobal>

#include <utility>

#include "window/toolkit/CanvasImpl.hpp"
#include "window/toolkit/Language.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/TopLevel.hpp"
#include "window/toolkit/access/CanvasAccessible.hpp"
#include "window/toolkit/items/ItemStyle.hpp"
#include "window/toolkit/items/PolygonItem.hpp"
#include "window/toolkit/items/RectItem.hpp"
#include "window/toolkit/items/TextItem.hpp"

namespace tollmark {

namespace {

constexpr double kDefaultTextPoints = 10.0;
// About sixty token images: the four shapes in every automatic colour, so
// that tokens stacked on one space in a large game are copied, not stroked.
constexpr qsizetype kPolygonImageBytes = qsizetype{2} << 20;

}  // namespace

using toolkit::make_brush;
using toolkit::make_pen;
using toolkit::to_qstring;

Canvas::Impl::Impl(TopLevel& top_level, double canvas_width, double canvas_height)
    : top(top_level),
      width(canvas_width),
      height(canvas_height),
      polygon_images(std::make_unique<toolkit::PolygonImages>(kPolygonImageBytes)),
      scene(std::make_unique<QGraphicsScene>(0, 0, canvas_width, canvas_height)) {
  // Few items that move often: a spatial index would cost more than it saves.
  scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  // A click on a button or on the board leaves the keyboard where it was.
  scene->setStickyFocus(true);
  // Before the view exists, so that its accessible interface is ours; removed
  // first so that it is installed once however many canvases are made.
  QAccessible::removeFactory(toolkit::canvas_accessible_factory);
  QAccessible::installFactory(toolkit::canvas_accessible_factory);
  view = new toolkit::CanvasView(scene.get(), &top.widget(), [this](ItemId id) {
    const Record* record = find(id);
    return record ? record->text : std::string();
  });
  view->hide();
}

const Canvas::Impl::Record* Canvas::Impl::find(ItemId id) const {
  const auto found = records.find(id);
  return found == records.end() ? nullptr : &found->second;
}

ItemId Canvas::Impl::add(Kind kind, QGraphicsItem* item, std::vector<double> base,
                         const ShapeStyle& style) {
  const ItemId id = next_id++;
  item->setZValue(static_cast<double>(id));
  Record record{kind, item, std::move(base), style.fill, style.outline, style.width, {}, {}};
  show_style(record);
  records.emplace(id, std::move(record));
  return id;
}

void Canvas::Impl::show_style(const Record& record) {
  // Text is the one kind that is not a filled and outlined shape.
  if (record.kind != Kind::text) {
    auto* shape = static_cast<QAbstractGraphicsShapeItem*>(record.item);
    shape->setPen(make_pen(record.outline, record.width));
    shape->setBrush(make_brush(record.fill));
  }
}

Canvas::Canvas(TopLevel& master, double width, double height)
    : _impl(std::make_unique<Impl>(master, width, height)) {}

Canvas::~Canvas() {
  // The view refers to the scene, and the wrappers to widgets the scene owns:
  // view first, then the scene with its items and widgets.
  delete _impl->view;
  _impl->records.clear();
  _impl->scene.reset();
}

ItemId Canvas::create_rectangle(double x1, double y1, double x2, double y2,
                                const ShapeStyle& style) {
  auto item =
      std::make_unique<toolkit::RectItem>(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  _impl->scene->addItem(item.get());
  _impl->view->add_cover(*item);
  return _impl->add(Impl::Kind::rectangle, item.release(), {x1, y1, x2, y2}, style);
}

ItemId Canvas::create_oval(double x1, double y1, double x2, double y2, const ShapeStyle& style) {
  const QRectF rect = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  return _impl->add(Impl::Kind::oval, _impl->scene->addEllipse(rect), {x1, y1, x2, y2}, style);
}

ItemId Canvas::create_polygon(const std::vector<Point>& points, const ShapeStyle& style) {
  QPolygonF polygon;
  std::vector<double> base;
  for (const Point& point : points) {
    polygon << QPointF(point.x, point.y);
    base.push_back(point.x);
    base.push_back(point.y);
  }
  auto item = std::make_unique<toolkit::PolygonItem>(polygon, *_impl->polygon_images);
  _impl->scene->addItem(item.get());
  return _impl->add(Impl::Kind::polygon, item.release(), std::move(base), style);
}

ItemId Canvas::create_text(double x, double y, const std::string& text,
                           std::optional<double> point_size) {
  auto item = std::make_unique<toolkit::TextItem>(
      QPointF(x, y), toolkit::canvas_font(point_size.value_or(kDefaultTextPoints)), text);
  _impl->scene->addItem(item.get());
  const ItemId id = _impl->add(Impl::Kind::text, item.release(), {x, y}, ShapeStyle{"", "", 0});
  Impl::Record& record = *_impl->find(id);
  record.text = text;
  record.font_size = point_size;
  return id;
}

std::string Canvas::fill(ItemId id) const {
  const auto* record = _impl->find(id);
  return record ? record->fill : std::string();
}

std::string Canvas::outline(ItemId id) const {
  const auto* record = _impl->find(id);
  return record ? record->outline : std::string();
}

std::string Canvas::text(ItemId id) const {
  const auto* record = _impl->find(id);
  return record ? record->text : std::string();
}

double Canvas::outline_width(ItemId id) const {
  const auto* record = _impl->find(id);
  return record ? record->width : 0.0;
}

std::optional<double> Canvas::font_size(ItemId id) const {
  const auto* record = _impl->find(id);
  return record ? record->font_size : std::nullopt;
}

void Canvas::set_fill(ItemId id, const std::string& colour) {
  _impl->recolour(id, &Impl::Record::fill, colour);
}

void Canvas::set_outline(ItemId id, const std::string& colour) {
  _impl->recolour(id, &Impl::Record::outline, colour);
}

void Canvas::Impl::recolour(ItemId id, std::string Record::*colour_of, const std::string& colour) {
  Record* record = find(id);
  // Setting the colour an item already has changes nothing on screen: skip the repaint.
  if (!record || record->*colour_of == colour) {
    return;
  }
  record->*colour_of = colour;
  show_style(*record);
}

void Canvas::set_text(ItemId id, const std::string& text) {
  auto* record = _impl->find(id);
  if (!record || record->kind != Impl::Kind::text || record->text == text) {
    return;
  }
  record->text = text;
  static_cast<toolkit::TextItem*>(record->item)->set_text(text);
  _impl->view->reading().text_changed(id);
}

void Canvas::set_room(ItemId id, double width) {
  if (auto* record = _impl->find(id); record && record->kind == Impl::Kind::text) {
    static_cast<toolkit::TextItem*>(record->item)->set_room(width);
  }
}

void Canvas::move(ItemId id, double dx, double dy) {
  if (auto* record = _impl->find(id)) {
    record->item->moveBy(dx, dy);
  }
}

void Canvas::remove(ItemId id) {
  const auto found = _impl->records.find(id);
  if (found == _impl->records.end()) {
    return;
  }
  _impl->view->reading().forget(id);
  if (found->second.kind == Impl::Kind::rectangle) {
    _impl->view->remove_cover(static_cast<const toolkit::RectItem&>(*found->second.item));
  }
  // removeItem hands ownership back.
  _impl->scene->removeItem(found->second.item);
  const std::unique_ptr<QGraphicsItem> removed(found->second.item);
  _impl->records.erase(found);
}

std::vector<double> Canvas::coords(ItemId id) const {
  const auto* record = _impl->find(id);
  if (!record) {
    return {};
  }
  const QPointF offset = record->item->pos();
  std::vector<double> result = record->base;
  for (std::size_t i = 0; i < result.size(); ++i) {
    result[i] += i % 2 == 0 ? offset.x() : offset.y();
  }
  return result;
}

bool Canvas::exists(ItemId id) const {
  return _impl->find(id) != nullptr;
}

std::vector<ItemId> Canvas::items() const {
  std::vector<ItemId> ids;
  ids.reserve(_impl->records.size());
  for (const auto& entry : _impl->records) {
    ids.push_back(entry.first);
  }
  return ids;
}

PushButton& Canvas::create_button(const std::string& label, double point_size,
                                  std::function<void()> on_press) {
  _impl->buttons.push_back(toolkit::ButtonImpl::make(
      *_impl->scene, point_size, _impl->width,
      [impl = _impl.get(), callback = std::move(on_press)](const std::string& pressed) {
        impl->press(pressed, callback);
      }));
  _impl->buttons.back()->set_label(label);
  return *_impl->buttons.back();
}

Entry& Canvas::create_entry() {
  _impl->entries.push_back(toolkit::EntryImpl::make(*_impl->scene, _impl->width));
  return *_impl->entries.back();
}

void Canvas::Impl::press(const std::string& what, const std::function<void()>& callback) {
  ++presses;
  // A callback must never unwind through Qt's event dispatch. While the
  // window is closing nothing is run; WindowClosed is the normal way out of a
  // game step once the window is gone, back to the event loop in silence; any
  // other failure ends the press where it failed, and is told.
  if (!top.is_closing()) {
    try {
      callback();
    } catch (const WindowClosed&) {
    } catch (...) {
      //: %1 is the label of the button whose press failed.
      top.report_current_failure(
          language::fill(language::translated("Failures", "\"%1\" failed"), {what}));
    }
  }
  // The canvas outlives every press: it goes only after the event loop.
  view->reading().tell_changes();
}

void Canvas::force_redraw() {
  const auto stop_if_closed = [&top = _impl->top] {
    if (top.is_closed()) {
      throw WindowClosed{};
    }
  };
  stop_if_closed();
  ++_impl->forced_redraws;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // The scene hands its changes to the view through posted calls, and the view
  // posts the repaint in turn: deliver both, then paint the dirty region now
  // instead of whenever the window's update request comes round.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  stop_if_closed();
  if (_impl->view->isVisible()) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(_impl->view->window(), &request);
  }
  stop_if_closed();
}

void Canvas::pack() {
  QWidget& window = _impl->top.widget();
  auto* layout = window.layout();
  if (!layout) {
    layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  if (layout->indexOf(_impl->view) < 0) {
    layout->addWidget(_impl->view);
  }
  _impl->view->show();
}

double Canvas::width() const {
  return _impl->width;
}

double Canvas::height() const {
  return _impl->height;
}

}  // namespace tollmark
