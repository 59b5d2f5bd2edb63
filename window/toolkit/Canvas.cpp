#include "window/toolkit/Canvas.hpp"

#include <QAccessible>
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPen>
#include <QPolygonF>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QtGlobal>

#include <algorithm>
#include <exception>
#include <utility>

#include "window/toolkit/CanvasImpl.hpp"
#include "window/toolkit/PolygonItem.hpp"
#include "window/toolkit/RectItem.hpp"
#include "window/toolkit/TextItem.hpp"
#include "window/toolkit/TopLevel.hpp"

namespace tollmark {

namespace {
constexpr double kEntryPoints = 10;
constexpr int kEntryColumns = 20;
constexpr int kEntryHeight = 20;
}  // namespace

namespace {

// Widgets stack above every item, whatever ids the items reach.
constexpr double kWidgetZ = 1e18;
constexpr double kDefaultTextPoints = 10.0;
// About sixty token images: the four shapes in every automatic colour, so
// that tokens stacked on one space in a large game are copied, not stroked.
constexpr qsizetype kPolygonImageBytes = qsizetype{2} << 20;

QString to_qstring(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string to_std(const QString& text) {
  return text.toUtf8().toStdString();
}

// An unknown colour name paints as no colour rather than failing.
std::optional<QColor> parse_colour(const std::string& name) {
  if (name.empty()) {
    return std::nullopt;
  }
  const QColor colour =
      QColor::fromString(QAnyStringView(name.data(), static_cast<qsizetype>(name.size())));
  if (!colour.isValid()) {
    return std::nullopt;
  }
  return colour;
}

QPen make_pen(const std::string& outline, double width) {
  const auto colour = parse_colour(outline);
  if (!colour || width <= 0) {
    return Qt::NoPen;
  }
  // Mitred joins keep rectangle frames square at the corners.
  return QPen(QBrush(*colour), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
}

QBrush make_brush(const std::string& fill) {
  const auto colour = parse_colour(fill);
  return colour ? QBrush(*colour) : QBrush(Qt::NoBrush);
}

// Text is the one kind that is not a filled and outlined shape.
QAbstractGraphicsShapeItem* as_shape(QGraphicsItem* item, bool is_text) {
  return is_text ? nullptr : static_cast<QAbstractGraphicsShapeItem*>(item);
}

// What the exception being handled says about itself.
std::string current_failure() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "unknown failure";
  }
}

// A callback must never unwind through Qt's event dispatch. WindowClosed is the
// normal way out of a game step once the window is gone: back to the event
// loop, in silence. Any other failure ends the click where it failed, and is told.
void run_guarded(TopLevel& top, const QPushButton& button, const std::function<void()>& callback) {
  try {
    callback();
  } catch (const WindowClosed&) {
  } catch (...) {
    top.report_failure("\"" + button.text().toStdString() + "\" failed: " + current_failure());
  }
}

// Paints nothing itself: only the children it carries.
class GroupItem final : public QGraphicsItem {
 public:
  GroupItem() { setFlag(QGraphicsItem::ItemHasNoContents); }
  QRectF boundingRect() const override { return {}; }
  void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};

}  // namespace

namespace toolkit {

CanvasView::CanvasView(QGraphicsScene* scene, QWidget* parent,
                       std::function<std::string(ItemId)> text_of)
    : QGraphicsView(scene, parent), _reading(*this, std::move(text_of)) {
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
  setMinimumSize(1, 1);
}

QSize CanvasView::sizeHint() const {
  const QRectF rect = sceneRect();
  return {qRound(rect.width()), qRound(rect.height())};
}

void CanvasView::fit() {
  // Not fitInView: it keeps a margin, so a viewport the canvas's size would
  // not come out at exactly 1:1.
  const QRectF rect = sceneRect();
  const QSize size = viewport()->size();
  if (rect.isEmpty() || size.isEmpty()) {
    return;
  }
  const qreal scale = std::min(size.width() / rect.width(), size.height() / rect.height());
  setTransform(QTransform::fromScale(scale, scale));
  centerOn(rect.center());
}

void CanvasView::paintEvent(QPaintEvent* event) {
  const PaintingRegion painting(viewport(), event->region());
  QGraphicsView::paintEvent(event);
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

CanvasButton::CanvasButton() {
  setFocusPolicy(Qt::TabFocus);
}

void CanvasButton::focusInEvent(QFocusEvent* event) {
  // Styles draw the focus only where it came from the keyboard, which they
  // learn from the window; inside the canvas this button is a window of its
  // own that the application never marks, and it takes focus from nothing
  // else.
  setAttribute(Qt::WA_KeyboardFocusChange);
  QPushButton::focusInEvent(event);
}

void CanvasButton::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // The keypad's Enter counts as Enter; with Ctrl, Alt or Shift it is not a press.
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    if (!event->isAutoRepeat()) {
      click();
    }
    return;
  }
  QPushButton::keyPressEvent(event);
}

PlacedWidget::PlacedWidget(QGraphicsProxyWidget* proxy, double canvas_width)
    : _proxy(proxy), _canvas_width(canvas_width), _focus_policy(proxy->widget()->focusPolicy()) {
  _proxy->setZValue(kWidgetZ);
  place(0, 0);
}

void PlacedWidget::place(double x, double y) {
  _position = {x, y};
  _proxy->setPos(x, y);
  QWidget* widget = _proxy->widget();
  const bool shown = x < _canvas_width;
  if (!shown) {
    // The scene's focus item, whether or not the window is active just now.
    const QGraphicsScene* scene = _proxy->scene();
    _had_focus = _had_focus || (scene && scene->focusItem() == _proxy);
    widget->clearFocus();
    _proxy->clearFocus();
    widget->setFocusPolicy(Qt::NoFocus);
    _proxy->setFocusPolicy(Qt::NoFocus);
  }
  _proxy->setVisible(shown);
  _proxy->setEnabled(shown);
  if (shown) {
    widget->setFocusPolicy(_focus_policy);
    _proxy->setFocusPolicy(_focus_policy);
    // A keyboard player who pressed a button that then went away for a while
    // (the die during a move) finds the keyboard on it again, unless it has
    // gone elsewhere meanwhile.
    QGraphicsScene* scene = _proxy->scene();
    if (_had_focus && scene && !scene->focusItem()) {
      // The widget inside too: Tab moves on from the widget that has focus
      // within the proxy, and would otherwise only find this one.
      _proxy->setFocus(Qt::OtherFocusReason);
      widget->setFocus(Qt::OtherFocusReason);
    }
    _had_focus = false;
  }
}

ButtonImpl::ButtonImpl(QGraphicsProxyWidget* proxy, QPushButton* button, double canvas_width)
    : _button(button), _placed(proxy, canvas_width) {}

void ButtonImpl::set_label(const std::string& label) {
  _button->setText(to_qstring(label));
  _button->adjustSize();
}

std::string ButtonImpl::label() const {
  return to_std(_button->text());
}

EntryImpl::EntryImpl(QGraphicsProxyWidget* proxy, QLineEdit* edit, double canvas_width)
    : _edit(edit), _placed(proxy, canvas_width) {}

std::string EntryImpl::text() const {
  return to_std(_edit->text());
}

void EntryImpl::set_text(const std::string& text) {
  _edit->setText(to_qstring(text));
}

}  // namespace toolkit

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

Canvas::Impl::Record* Canvas::Impl::find(ItemId id) {
  const auto found = records.find(id);
  return found == records.end() ? nullptr : &found->second;
}

ItemId Canvas::Impl::add(Kind kind, QGraphicsItem* item, std::vector<double> base,
                         const ShapeStyle& style) {
  const ItemId id = next_id++;
  item->setZValue(static_cast<double>(id));
  Record record{kind, item, std::move(base), style.fill, style.outline, style.width, {}, {}};
  if (auto* shape = as_shape(record.item, kind == Kind::text)) {
    shape->setPen(make_pen(style.outline, style.width));
    shape->setBrush(make_brush(style.fill));
  }
  records.emplace(id, std::move(record));
  return id;
}

void Canvas::Impl::adopt(GroupId group, ItemId id) {
  Group& into = groups.at(static_cast<std::size_t>(group));
  QGraphicsItem* parent = into.item;
  QGraphicsItem* item = find(id)->item;
  // Children stack only among themselves, and the group with them: the group
  // takes its first item's place in the stack.
  if (!into.placed) {
    parent->setZValue(item->zValue());
    into.placed = true;
  }
  item->setParentItem(parent);
  item->setPos(-parent->pos());
}

Canvas::Canvas(TopLevel& master, double width, double height)
    : _impl(std::make_unique<Impl>(master, width, height)) {}

Canvas::~Canvas() {
  // The view refers to the scene, and the wrappers to widgets the scene owns:
  // view first, then the scene with its items and widgets.
  delete _impl->view.data();
  _impl->records.clear();
  _impl->scene.reset();
}

ItemId Canvas::create_rectangle(double x1, double y1, double x2, double y2,
                                const ShapeStyle& style) {
  auto item =
      std::make_unique<toolkit::RectItem>(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  _impl->scene->addItem(item.get());
  return _impl->add(Impl::Kind::rectangle, item.release(), {x1, y1, x2, y2}, style);
}

ItemId Canvas::create_oval(double x1, double y1, double x2, double y2, const ShapeStyle& style,
                           std::optional<GroupId> group) {
  auto* item = _impl->scene->addEllipse(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  const ItemId id = _impl->add(Impl::Kind::oval, item, {x1, y1, x2, y2}, style);
  if (group) {
    _impl->adopt(*group, id);
  }
  return id;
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
  auto* record = _impl->find(id);
  // Setting the colour an item already has changes nothing on screen: skip the repaint.
  if (!record || record->fill == colour) {
    return;
  }
  record->fill = colour;
  if (auto* shape = as_shape(record->item, record->kind == Impl::Kind::text)) {
    shape->setBrush(make_brush(colour));
  }
}

void Canvas::set_outline(ItemId id, const std::string& colour) {
  auto* record = _impl->find(id);
  if (!record || record->outline == colour) {
    return;
  }
  record->outline = colour;
  if (auto* shape = as_shape(record->item, record->kind == Impl::Kind::text)) {
    shape->setPen(make_pen(colour, record->width));
  }
}

void Canvas::set_text(ItemId id, const std::string& text) {
  auto* record = _impl->find(id);
  if (!record || record->kind != Impl::Kind::text || record->text == text) {
    return;
  }
  const std::string before = std::exchange(record->text, text);
  static_cast<toolkit::TextItem*>(record->item)->set_text(text);
  if (_impl->view) {
    _impl->view->reading().text_changed(id, before, text);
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
  if (_impl->view) {
    _impl->view->reading().forget(id);
  }
  _impl->scene->removeItem(found->second.item);
  // removeItem hands ownership back.
  std::unique_ptr<QGraphicsItem> removed(found->second.item);
  _impl->records.erase(found);
}

GroupId Canvas::create_group() {
  auto group = std::make_unique<GroupItem>();
  _impl->scene->addItem(group.get());
  _impl->groups.push_back({group.release()});
  return GroupId{_impl->groups.size() - 1};
}

void Canvas::move_group(GroupId group, double dx, double dy) {
  _impl->groups.at(static_cast<std::size_t>(group)).item->moveBy(dx, dy);
}

std::vector<double> Canvas::coords(ItemId id) const {
  const auto* record = _impl->find(id);
  if (!record) {
    return {};
  }
  // The moves since creation, the group's included.
  const QPointF offset = record->item->scenePos();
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
  auto button = std::make_unique<toolkit::CanvasButton>();
  QPushButton* raw = button.get();
  QObject::connect(raw, &QPushButton::clicked, raw,
                   [&top = _impl->top, raw, callback = std::move(on_press)] {
                     run_guarded(top, *raw, callback);
                   });
  QGraphicsProxyWidget* proxy = _impl->scene->addWidget(button.release());
  QFont font = QApplication::font();
  font.setPixelSize(toolkit::points_to_pixels(point_size));
  raw->setFont(font);
  auto wrapper = std::make_unique<toolkit::ButtonImpl>(proxy, raw, _impl->width);
  wrapper->set_label(label);
  _impl->buttons.push_back(std::move(wrapper));
  return *_impl->buttons.back();
}

Entry& Canvas::create_entry() {
  auto edit = std::make_unique<toolkit::CanvasEntry>();
  QLineEdit* raw = edit.get();
  // Twenty characters wide and one line high, like a classic entry field, so
  // that entries placed 20 pixels apart stack without overlapping.
  const QFont font = toolkit::canvas_font(kEntryPoints);
  raw->setFont(font);
  raw->setTextMargins(0, 0, 0, 0);
  raw->setFixedSize(QFontMetrics(font).averageCharWidth() * kEntryColumns + 8, kEntryHeight);
  QGraphicsProxyWidget* proxy = _impl->scene->addWidget(edit.release());
  _impl->entries.push_back(std::make_unique<toolkit::EntryImpl>(proxy, raw, _impl->width));
  return *_impl->entries.back();
}

void Canvas::name_reading_place(int place, const std::string& name) {
  if (_impl->view) {
    _impl->view->reading().name_place(place, name);
  }
}

void Canvas::add_readable(ItemId id, int place, const std::string& name) {
  const Impl::Record* record = _impl->find(id);
  if (record && _impl->view) {
    _impl->view->reading().add_item(id, record->item, record->kind == Impl::Kind::text, place,
                                    name);
  }
}

void Canvas::add_readable(PushButton& button, int place, const std::string& description) {
  QPushButton& widget = dynamic_cast<toolkit::ButtonImpl&>(button).button();
  widget.setAccessibleDescription(to_qstring(description));
  if (_impl->view) {
    _impl->view->reading().add_widget(widget, place);
  }
}

void Canvas::add_readable(Entry& entry, int place, const std::string& name) {
  QLineEdit& widget = dynamic_cast<toolkit::EntryImpl&>(entry).edit();
  widget.setAccessibleName(to_qstring(name));
  if (_impl->view) {
    _impl->view->reading().add_widget(widget, place);
  }
}

void Canvas::describe(ItemId id, const std::string& description) {
  if (_impl->view) {
    _impl->view->reading().describe(id, description);
  }
}

void Canvas::force_redraw() {
  TopLevel& top = _impl->top;
  if (top.is_closed()) {
    throw WindowClosed{};
  }
  ++_impl->forced_redraws;
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // The scene hands its changes to the view through posted calls, and the view
  // posts the repaint in turn: deliver both, then paint the dirty region now
  // instead of whenever the window's update request comes round.
  QCoreApplication::sendPostedEvents();
  QCoreApplication::sendPostedEvents();
  if (top.is_closed()) {
    throw WindowClosed{};
  }
  if (_impl->view && _impl->view->isVisible()) {
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(_impl->view->window(), &request);
  }
  if (top.is_closed()) {
    throw WindowClosed{};
  }
}

void Canvas::pause(int ms) {
  if (_impl->top.is_closed()) {
    throw WindowClosed{};
  }
  _impl->top.pause(ms);
}

int Canvas::random_int(int low, int high) {
  return _impl->top.random().uniform(low, high);
}

RandomSource& Canvas::random_source() {
  return _impl->top.random();
}

void Canvas::report_current_failure(const std::string& during) {
  _impl->top.report_failure(during + ": " + current_failure());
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
