// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/Canvas.hpp"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QGraphicsEllipseItem>
#include <QPolygonF>
#include <QShortcut>
#include <QVBoxLayout>
#include <QtGlobal>

#include <algorithm>
#include <utility>

#include "window/toolkit/CanvasImpl.hpp"
#include "window/toolkit/Language.hpp"
#include "window/toolkit/QtText.hpp"
#include "window/toolkit/TopLevel.hpp"
#include "window/toolkit/access/CanvasAccessible.hpp"
#include "window/toolkit/items/Contrast.hpp"
#include "window/toolkit/items/ItemStyle.hpp"
#include "window/toolkit/items/OvalItem.hpp"
#include "window/toolkit/items/PolygonItem.hpp"
#include "window/toolkit/items/RectItem.hpp"
#include "window/toolkit/items/TextItem.hpp"

namespace tollmark {

namespace {

// Keeps a drawing whose items are looked up by id: each id leads to a record of what the caller
// asked for and to the scene item that shows it. The public calls find the record, change it and
// its item, and then work out again the ink of the texts and labels that the change can affect.
// Two lists sorted by id, of texts and of backdrops, cache areas so that this need not look at
// every item; they have to be refreshed before inks are chosen. Presses of buttons and keys all go
// through one function that contains their failures. An unknown id changes nothing and reads as
// empty.
constexpr double kDefaultTextPoints = 10.0;
// Text on a backdrop reads at least this well on its fill.
constexpr double kReadableText = 4.5;

}  // namespace

using toolkit::drawn_colour;
using toolkit::make_brush;
using toolkit::make_pen;
using toolkit::to_qstring;

Canvas::Impl::Impl(TopLevel& top_level, double canvas_width, double canvas_height,
                   std::size_t polygon_image_bytes)
    : top(top_level),
      width(canvas_width),
      height(canvas_height),
      polygon_images(
          std::make_unique<toolkit::PolygonImages>(static_cast<qsizetype>(polygon_image_bytes))),
      scene(std::make_unique<QGraphicsScene>(0, 0, canvas_width, canvas_height)) {
  // Few items that move often: a spatial index would cost more than it saves.
  scene->setItemIndexMethod(QGraphicsScene::NoIndex);
  // A click on a button or on the board leaves the keyboard where it was.
  scene->setStickyFocus(true);
  // Before the view exists, so that its accessible interface is ours; removed
  // first so that it is installed once however many canvases are made.
  QAccessible::removeFactory(toolkit::canvas_accessible_factory);
  QAccessible::installFactory(toolkit::canvas_accessible_factory);
  // The view asks for an item's text by id at the time it needs it, so it gets what the record
  // holds then, and an empty string once the item is gone.
  view = new toolkit::CanvasView(scene.get(), &top.widget(), [this](ItemId id) {
    const Record* record = find(id);
    return record ? record->text : std::string();
  });
  // Stays hidden until pack() has put it into the window's layout.
  view->hide();
  // The keys desktop programs zoom with, in every window that zooms.
  for (const QKeySequence& in : QKeySequence::keyBindings(QKeySequence::ZoomIn)) {
    create_key(in, "zoom in", [this] { view->zoom_in(); });
  }
  // Where plus is the shifted equals key, this zooms in without Shift being held.
  create_key(QKeySequence(Qt::CTRL | Qt::Key_Equal), "zoom in", [this] { view->zoom_in(); });
  for (const QKeySequence& out : QKeySequence::keyBindings(QKeySequence::ZoomOut)) {
    create_key(out, "zoom out", [this] { view->zoom_out(); });
  }
  create_key(QKeySequence(Qt::CTRL | Qt::Key_0), "zoom reset", [this] { view->zoom_reset(); });
}

// The shortcut belongs to the window's widget and is also the context of its own connection, so
// both end together. The connection holds a bare pointer to this Impl, which is sound only because
// the canvas outlives every press. `what` is the name a failed press is reported under.
void Canvas::Impl::create_key(const QKeySequence& key, const std::string& what,
                              std::function<void()> on_press) {
  auto* shortcut = new QShortcut(key, &top.widget());
  shortcut->setContext(Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, shortcut,
                   [this, what, callback = std::move(on_press)] { press(what, callback); });
}

// Null for an id that was never given out or has been removed. Callers check for it, which is what
// turns a call on a removed item into one that does nothing.
const Canvas::Impl::Record* Canvas::Impl::find(ItemId id) const {
  const auto found = records.find(id);
  return found == records.end() ? nullptr : &found->second;
}

// Gives the item the next id and uses that id as its height too, so a later item is drawn over an
// earlier one and "beneath" can be decided by comparing ids. The fill is parsed once here, and
// again only when it is recoloured. A new text can go at the end of `texts` without a search,
// because its id is the highest so far.
ItemId Canvas::Impl::add(Kind kind, QGraphicsItem* item, std::vector<double> base,
                         const ShapeStyle& style) {
  const ItemId id = next_id++;
  item->setZValue(static_cast<double>(id));
  Record record{kind,
                item,
                std::move(base),
                style.fill,
                toolkit::parse_colour(style.fill),
                style.outline,
                style.width,
                {},
                {}};
  show_style(record);
  records.emplace(id, std::move(record));
  if (kind == Kind::text) {
    texts.push_back({id, item->sceneBoundingRect()});  // ids only grow
  }
  return id;
}

// Draws a shape from the colours its record asks for, passed through the present contrast. The
// record itself keeps the asked-for colours, so calling this again is enough after a change of
// contrast, colour or label.
void Canvas::Impl::show_style(const Record& record) const {
  // Text is the one kind that is not a filled and outlined shape.
  if (record.kind == Kind::text) {
    return;
  }
  auto* shape = static_cast<QAbstractGraphicsShapeItem*>(record.item);
  const std::optional<QColor> fill = drawn_colour(record.fill, high_contrast);
  const QPen outline = make_pen(drawn_colour(record.outline, high_contrast), record.width);
  shape->setPen(outline);
  shape->setBrush(make_brush(fill));
  // A shape that draws nothing costs every redraw over it nothing either.
  shape->setVisible(fill || outline.style() != Qt::NoPen || !record.text.empty());
  // Casing is for shapes that show no fill in high contrast; it is switched off again as soon as
  // either condition ends.
  const bool cased = high_contrast && !fill;
  switch (record.kind) {
    case Kind::rectangle:
      static_cast<toolkit::RectItem*>(record.item)->set_cased(cased);
      break;
    case Kind::oval:
      static_cast<toolkit::OvalItem*>(record.item)->set_cased(cased);
      break;
    case Kind::polygon:
      static_cast<toolkit::PolygonItem*>(record.item)->set_cased(cased);
      break;
    case Kind::text:
      break;
  }
}

// Whether the point, in scene coordinates, lies within the item's geometry. It doesn't ask whether
// the shape has a fill: callers check `fill_colour` first. The point is mapped into the item's own
// coordinates because a move shifts the item's position and leaves its geometry as it was made.
bool Canvas::Impl::fills(const Record& record, QPointF point) {
  const QPointF local = record.item->mapFromScene(point);
  switch (record.kind) {
    case Kind::rectangle:
      return static_cast<const QGraphicsRectItem*>(record.item)->rect().contains(local);
    case Kind::oval: {
      const QRectF rect = static_cast<const QGraphicsEllipseItem*>(record.item)->rect();
      // Without this an oval of no width or height would divide by zero below.
      if (rect.isEmpty()) {
        return false;
      }
      // Scales the oval to a circle of radius 1. In one from (0, 0) to (40, 20), the point (30,
      // 15) gives 0.5 and 0.5, whose squares add up to 0.5: inside. The corner (40, 20) gives 1
      // and 1, adding up to 2: outside.
      const double x = (local.x() - rect.center().x()) / (rect.width() / 2);
      const double y = (local.y() - rect.center().y()) / (rect.height() / 2);
      return x * x + y * y <= 1;
    }
    case Kind::polygon:
      // A cheap test that spares most points the walk along the polygon's edges.
      if (!record.item->boundingRect().contains(local)) {
        return false;
      }
      return static_cast<const QGraphicsPolygonItem*>(record.item)
          ->polygon()
          .containsPoint(local, Qt::OddEvenFill);
    case Kind::text:
      break;
  }
  return false;
}

// The highest filled shape under the point among the items below `above`, or null. The search
// finds the first id not less than `above`, and the reverse iterator made from it starts one
// before that: with items 3, 5 and 8 and `above` 8, it looks at 5, then 3. So an item is never
// found beneath itself.
const Canvas::Impl::Record* Canvas::Impl::filled_beneath(ItemId above, QPointF point) const {
  for (auto below = std::make_reverse_iterator(records.lower_bound(above)); below != records.rend();
       ++below) {
    const Record& record = below->second;
    // A hollow shape shows what lies under it.
    if (record.fill_colour && fills(record, point)) {
      return &record;
    }
  }
  return nullptr;
}

// The ink for a text at one point of it. In normal contrast only a marked backdrop that is the
// topmost fill there changes it from black; in high contrast whatever fill lies there counts, in
// the colour it is drawn with, and white stands in when there is no colour at all.
QColor Canvas::Impl::ink_at(ItemId text, QPointF point) const {
  if (!high_contrast) {
    // Only a backdrop under the point can make it anything but black: the
    // highest one there, unless a shape above it covers the point.
    const auto backdrop = std::find_if(backdrops.rbegin(), backdrops.rend(), [&](const Placed& b) {
      if (b.id > text || !b.area.contains(point)) {
        return false;
      }
      const Record* record = find(b.id);
      return record && record->fill_colour && fills(*record, point);
    });
    if (backdrop == backdrops.rend()) {
      return Qt::black;
    }
    // The backdrop found may itself be covered. With backdrop 2 and a plain filled shape 5 under
    // text 7, this returns 5, which is no backdrop, and the ink is black.
    const Record* beneath = filled_beneath(text, point);
    return beneath && beneath->backdrop ? toolkit::ink_on(*beneath->fill_colour, kReadableText)
                                        : QColor(Qt::black);
  }
  return toolkit::strongest_ink_on(ink_backdrop_colour(text, point).value_or(Qt::white));
}

// Chooses the ink of a text or of an oval's label again. Other kinds and unknown ids are passed
// over, so callers need not check what they changed.
void Canvas::Impl::ink(ItemId text) {
  Record* record = find(text);
  if (record && record->kind == Kind::oval) {
    ink_label(*record, text);
    return;
  }
  if (!record || record->kind != Kind::text) {
    return;
  }
  auto* item = static_cast<toolkit::TextItem*>(record->item);
  // Text on no backdrop is black: most of it, the long money list too.
  const QRectF area = item->sceneBoundingRect();
  // A coarse test on the whole text's area, which spares a text clear of all backdrops the search
  // for each line.
  const bool on_backdrop = std::any_of(
      backdrops.begin(), backdrops.end(),
      [&](const Placed& under) { return under.id < text && under.area.intersects(area); });
  if (!high_contrast && !on_backdrop) {
    item->set_inks({});
    return;
  }
  // Each line is judged at its own middle, so a text that runs from a dark fill onto a light one
  // can have a different ink on each.
  std::vector<QColor> inks;
  for (const QPointF& middle : item->line_middles()) {
    inks.push_back(ink_at(text, middle));
  }
  item->set_inks(std::move(inks));
}

// A filled oval's label is judged against the oval's own fill. A hollow one's is black in normal
// contrast, and in high contrast is judged against what lies beneath the oval's centre.
void Canvas::Impl::ink_label(const Record& oval, ItemId id) const {
  auto* item = static_cast<toolkit::OvalItem*>(oval.item);
  if (!item->has_label()) {
    return;
  }
  if (!high_contrast) {
    item->set_label_ink(oval.fill_colour ? toolkit::ink_on(*oval.fill_colour, kReadableText)
                                         : QColor(Qt::black));
    return;
  }
  // A hollow oval's label lies on whatever shows through it.
  const std::optional<QColor> under =
      oval.fill_colour ? drawn_colour(oval.fill, true)
                       : ink_backdrop_colour(id, item->sceneBoundingRect().center());
  item->set_label_ink(toolkit::strongest_ink_on(under.value_or(Qt::white)));
}

// For high contrast only: the colour as drawn there of the topmost fill under the point, or of the
// window's background where nothing is filled.
std::optional<QColor> Canvas::Impl::ink_backdrop_colour(ItemId above, QPointF point) const {
  const Record* beneath = filled_beneath(above, point);
  return drawn_colour(beneath ? beneath->fill : top.background(), true);
}

// Chooses inks again for the texts and labelled ovals above `changed` whose cached area meets
// `area`. Those below it can't be affected, being drawn under it: with entries 4, 9 and 12 and
// `changed` 9, only 12 is looked at.
void Canvas::Impl::ink_texts_over(ItemId changed, const QRectF& area) {
  const auto above = std::upper_bound(texts.begin(), texts.end(), changed,
                                      [](ItemId id, const Placed& text) { return id < text.id; });
  for (auto text = above; text != texts.end(); ++text) {
    if (text->area.intersects(area)) {
      ink(text->id);
    }
  }
}

// A binary search, so it depends on the list staying sorted by id. The pointer leads into the
// vector and doesn't outlast an insertion or a removal.
Canvas::Impl::Placed* Canvas::Impl::entry(std::vector<Placed>& placed, ItemId id) {
  const auto found = std::lower_bound(placed.begin(), placed.end(), id,
                                      [](const Placed& item, ItemId key) { return item.id < key; });
  return found != placed.end() && found->id == id ? &*found : nullptr;
}

// Refreshes the cached area of an item that moved or changed size. It has to run before inks are
// chosen, which rely on these areas. Both lists are looked at because a labelled oval can be a
// backdrop too.
void Canvas::Impl::placed_again(ItemId id) {
  const Record* record = find(id);
  if (!record) {
    return;
  }
  for (std::vector<Placed>* placed : {&texts, &backdrops}) {
    if (Placed* found = entry(*placed, id)) {
      found->area = record->item->sceneBoundingRect();
    }
  }
}

Canvas::Canvas(TopLevel& master, double width, double height, std::size_t polygon_image_bytes)
    : _impl(std::make_unique<Impl>(master, width, height, polygon_image_bytes)) {}

Canvas::~Canvas() {
  // The view refers to the scene, and the wrappers to widgets the scene owns:
  // view first, then the scene with its items and widgets.
  delete _impl->view;
  _impl->records.clear();
  // Done here and not left to Impl's own destruction, so that the polygon items, made with a
  // reference to `polygon_images`, go while it still exists.
  _impl->scene.reset();
}

ItemId Canvas::create_rectangle(double x1, double y1, double x2, double y2,
                                const ShapeStyle& style) {
  // The corners may come in any order: (30, 40) and (10, 20) make the rectangle from (10, 20) to
  // (30, 40). The record keeps them as given, and coords() returns them in that order.
  auto item =
      std::make_unique<toolkit::RectItem>(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  _impl->scene->addItem(item.get());
  _impl->view->add_cover(*item);
  // The scene has owned the item since addItem, so the pointer is released and the record holds it
  // without owning it.
  return _impl->add(Impl::Kind::rectangle, item.release(), {x1, y1, x2, y2}, style);
}

ItemId Canvas::create_oval(double x1, double y1, double x2, double y2, const ShapeStyle& style) {
  auto item =
      std::make_unique<toolkit::OvalItem>(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
  _impl->scene->addItem(item.get());
  return _impl->add(Impl::Kind::oval, item.release(), {x1, y1, x2, y2}, style);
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
  // The item was made with its text already in it, so the area that add() caches is right. The
  // record gets its copy just below, before ink() is called.
  const ItemId id = _impl->add(Impl::Kind::text, item.release(), {x, y}, ShapeStyle{"", "", 0});
  Impl::Record& record = *_impl->find(id);
  record.text = text;
  record.font_size = point_size;
  record.item->setVisible(!text.empty());
  _impl->ink(id);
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

// Behind both set_fill and set_outline; `colour_of` says which of the two colours to change. Only
// a fill can alter the ink of a label or of texts above, and its parsed colour has to be renewed
// before ink() reads it.
void Canvas::Impl::recolour(ItemId id, std::string Record::*colour_of, const std::string& colour) {
  Record* record = find(id);
  // Setting the colour an item already has changes nothing on screen: skip the repaint.
  if (!record || record->*colour_of == colour) {
    return;
  }
  record->*colour_of = colour;
  if (colour_of == &Record::fill) {
    record->fill_colour = toolkit::parse_colour(colour);
  }
  show_style(*record);
  if (colour_of == &Record::fill) {
    ink(id);  // its own label, if it has one
    ink_texts_over(id, record->item->sceneBoundingRect());
  }
}

void Canvas::set_text(ItemId id, const std::string& text) {
  auto* record = _impl->find(id);
  if (!record || record->kind != Impl::Kind::text || record->text == text) {
    return;
  }
  record->text = text;
  static_cast<toolkit::TextItem*>(record->item)->set_text(text);
  record->item->setVisible(!text.empty());
  _impl->placed_again(id);
  _impl->ink(id);
  // Told last, when the record already holds the new text that the view's lookup by id returns.
  _impl->view->reading().text_changed(id);
}

void Canvas::set_room(ItemId id, double width) {
  if (auto* record = _impl->find(id); record && record->kind == Impl::Kind::text) {
    static_cast<toolkit::TextItem*>(record->item)->set_room(width);
    // A different room can change the text's size, and with it the area the ink is chosen for.
    _impl->placed_again(id);
    _impl->ink(id);
  }
}

void Canvas::set_label(ItemId oval, const std::string& label, double point_size) {
  auto* record = _impl->find(oval);
  if (!record || record->kind != Impl::Kind::oval) {
    return;
  }
  // Kept as the item's text, so that the view can look it up and show_style() keeps even an oval
  // without fill and outline visible while it has a label.
  record->text = label;
  static_cast<toolkit::OvalItem*>(record->item)
      ->set_label(to_qstring(label), toolkit::canvas_font(point_size));
  // Where something beneath it changes, a hollow one's label may have to change too.
  if (!Impl::entry(_impl->texts, oval)) {
    // The oval may be older than texts already listed, so it is inserted at its sorted place and
    // not appended, and only once however often its label changes.
    _impl->texts.insert(
        std::lower_bound(_impl->texts.begin(), _impl->texts.end(), oval,
                         [](const Impl::Placed& item, ItemId key) { return item.id < key; }),
        {oval, record->item->sceneBoundingRect()});
  }
  _impl->show_style(*record);
  _impl->ink(oval);
}

// Marks a shape as one whose fill texts above it must be readable on. Texts can't be backdrops.
// Marking a shape twice adds no second entry.
void Canvas::set_backdrop(ItemId id) {
  if (auto* record = _impl->find(id); record && record->kind != Impl::Kind::text) {
    record->backdrop = true;
    auto& backdrops = _impl->backdrops;
    if (!Impl::entry(backdrops, id)) {
      backdrops.insert(
          std::lower_bound(backdrops.begin(), backdrops.end(), id,
                           [](const Impl::Placed& item, ItemId key) { return item.id < key; }),
          {id, record->item->sceneBoundingRect()});
    }
    _impl->ink_texts_over(id, record->item->sceneBoundingRect());
  }
}

void Canvas::set_high_contrast(bool on) {
  if (_impl->high_contrast == on) {
    return;
  }
  // Set before the loops, since show_style() and ink() both read it. Buttons and entries made
  // later take it over when they are created.
  _impl->high_contrast = on;
  for (const auto& [id, record] : _impl->records) {
    _impl->show_style(record);
  }
  for (const auto& [id, record] : _impl->records) {
    _impl->ink(id);
  }
  for (const auto& button : _impl->buttons) {
    button->show_focus_ring(on);
  }
  for (const auto& entry : _impl->entries) {
    entry->show_focus_ring(on);
  }
}

bool Canvas::high_contrast() const {
  return _impl->high_contrast;
}

void Canvas::move(ItemId id, double dx, double dy) {
  auto* record = _impl->find(id);
  if (!record) {
    return;
  }
  // The place left and the place reached both matter: texts uncovered at the first and covered at
  // the second need new inks. The union also takes in texts that lie between, for which the same
  // ink is merely chosen again.
  const QRectF before = record->item->sceneBoundingRect();
  record->item->moveBy(dx, dy);
  _impl->placed_again(id);
  _impl->ink(id);  // a text, or an oval's label
  if (record->kind != Impl::Kind::text) {
    _impl->ink_texts_over(id, before | record->item->sceneBoundingRect());
  }
}

void Canvas::remove(ItemId id) {
  const auto found = _impl->records.find(id);
  if (found == _impl->records.end()) {
    return;
  }
  // The view has to let go of the item, here and as a cover, while it still exists.
  _impl->view->reading().forget(id);
  if (found->second.kind == Impl::Kind::rectangle) {
    _impl->view->remove_cover(static_cast<const toolkit::RectItem&>(*found->second.item));
  }
  // removeItem hands ownership back.
  _impl->scene->removeItem(found->second.item);
  // Keeps the item alive to the end of the function, because its area is needed after its record
  // is gone. Record and list entries are erased before the inks are chosen, or the texts above
  // would still be judged against the removed shape. `shape` is read first, as erasing ends the
  // use of `found`.
  const std::unique_ptr<QGraphicsItem> removed(found->second.item);
  const bool shape = found->second.kind != Impl::Kind::text;
  _impl->records.erase(found);
  for (std::vector<Impl::Placed>* placed : {&_impl->texts, &_impl->backdrops}) {
    std::erase_if(*placed, [id](const Impl::Placed& item) { return item.id == id; });
  }
  if (shape) {
    _impl->ink_texts_over(id, removed->sceneBoundingRect());
  }
}

std::vector<double> Canvas::coords(ItemId id) const {
  const auto* record = _impl->find(id);
  if (!record) {
    return {};
  }
  const QPointF offset = record->item->pos();
  std::vector<double> result = record->base;
  // A move changes only the item's position, so that is added to the coordinates it was made with,
  // x at even places and y at odd ones: (10, 20, 30, 40) moved by (5, -2) gives (15, 18, 35, 38).
  for (std::size_t i = 0; i < result.size(); ++i) {
    result[i] += i % 2 == 0 ? offset.x() : offset.y();
  }
  return result;
}

std::vector<double> Canvas::bbox(ItemId id) const {
  const auto* record = _impl->find(id);
  if (!record) {
    return {};
  }
  const QRectF rect = record->item->sceneBoundingRect();
  return {rect.left(), rect.top(), rect.right(), rect.bottom()};
}

std::vector<double> Canvas::line_middles(ItemId id) const {
  const auto* record = _impl->find(id);
  if (!record || record->kind != Impl::Kind::text) {
    return {};
  }
  std::vector<double> middles;
  // The same points at which ink() judges each line, here reduced to their heights.
  for (const QPointF& middle :
       static_cast<const toolkit::TextItem*>(record->item)->line_middles()) {
    middles.push_back(middle.y());
  }
  return middles;
}

bool Canvas::exists(ItemId id) const {
  return _impl->find(id) != nullptr;
}

// In ascending order of id, which is the drawing order from the lowest item up.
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
  // The button passes on its label at the moment of the press, so a failure is reported under the
  // words the player saw even if set_label has changed them since creation.
  _impl->buttons.push_back(toolkit::ButtonImpl::make(
      *_impl->scene, point_size, _impl->width,
      [impl = _impl.get(), callback = std::move(on_press)](const std::string& pressed) {
        impl->press(pressed, callback);
      }));
  _impl->buttons.back()->set_label(label);
  _impl->buttons.back()->show_focus_ring(_impl->high_contrast);
  return *_impl->buttons.back();
}

Entry& Canvas::create_entry() {
  _impl->entries.push_back(toolkit::EntryImpl::make(*_impl->scene, _impl->width));
  _impl->entries.back()->show_focus_ring(_impl->high_contrast);
  return *_impl->entries.back();
}

// The one way in for buttons and keys alike. A press is counted even when the closing window keeps
// its callback from running, and what changed is told at the end whether the callback finished or
// failed.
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

// Brings the window up to date in the middle of a game step, and throws WindowClosed once the
// window is gone, which press() catches. Handling events can itself close the window, so this is
// checked after each stage, and before the view is used.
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

void Canvas::set_content_area(double x1, double y1, double x2, double y2) {
  _impl->view->set_content_area(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

void Canvas::on_zoom(std::function<void(double zoom)> listener) {
  _impl->view->on_zoom(std::move(listener));
}

void Canvas::keep_in_sight(ItemId id) {
  if (const auto* record = _impl->find(id)) {
    _impl->view->keep_in_sight(record->item->sceneBoundingRect());
  }
}

void Canvas::keep_in_sight(const PushButton& button) {
  // Throws std::bad_cast for a button that is not the toolkit's own kind.
  const auto& shown = dynamic_cast<const toolkit::ButtonImpl&>(button);
  _impl->view->keep_in_sight(shown.proxy().sceneBoundingRect());
}

// The key's text serves twice: parsed as the key sequence, and as the name a failure is reported
// under.
void Canvas::create_key(const std::string& key, std::function<void()> on_press) {
  _impl->create_key(QKeySequence(to_qstring(key)), key, std::move(on_press));
}

void Canvas::pack() {
  QWidget& window = _impl->top.widget();
  auto* layout = window.layout();
  if (!layout) {
    layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
  }
  // Calling pack() again adds no second copy; it only shows the view.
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
