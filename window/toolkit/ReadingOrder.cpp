/*
 * Gives screen readers a tree for a canvas whose texts and shapes are no widgets. ReadingOrder
 * collects nodes as the canvas adds them, sorts them by place when someone asks for children, and
 * makes a node's accessible interface when it is first needed. The accessible classes hold little
 * themselves and call back into ReadingOrder for names, children, parents and rectangles, while
 * changes go out as events if a reader is active. canvas_accessible_factory is the way in from Qt.
 * Interfaces refer to their nodes directly, so an interface has to be deleted before its node.
 */
#include "window/toolkit/ReadingOrder.hpp"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGraphicsItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include <algorithm>

#include "window/toolkit/CanvasImpl.hpp"

namespace tollmark::toolkit {

namespace {

// The length is passed along, so a zero byte inside the text does not cut it short.
QString to_qstring(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A text of several lines reads as one line, its lines in a list: a reader
// speaks a raw line break as a word of its own, or not at all.
QString spoken(QString text) {
  // Breaks at the end go first, or they would be spoken as empty list entries: "Rent\n20\n"
  // becomes "Rent, 20", not "Rent, 20, ".
  while (text.endsWith(u'\n')) {
    text.chop(1);
  }
  return text.replace(u'\n', QStringLiteral(", "));
}

// Goes from scene to viewport to screen coordinates. The view may scale or turn the scene, so the
// mapped shape is a polygon and its bounding box is taken.
QRect on_screen(const QGraphicsView& view, const QRectF& scene_rect) {
  const QRect shown = view.mapFromScene(scene_rect).boundingRect();
  return shown.translated(view.viewport()->mapToGlobal(QPoint(0, 0)));
}

// Readable texts are read whole; a reader asks no more of them than their
// characters.
class ReadOnlyText : public QAccessibleTextInterface {
 public:
  // The text and its length both come from here, so a reader's offsets count positions in this
  // string. For a canvas text that is the spoken form, with line breaks already replaced.
  virtual QString plain_text() const = 0;

  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  // `end` is exclusive: start 2 and end 5 give the three characters at 2, 3 and 4.
  QString text(int start, int end) const override { return plain_text().mid(start, end - start); }
  int characterCount() const override { return static_cast<int>(plain_text().size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  // Reports one run without attributes over the whole text, so a reader going run by run reaches
  // the end in a single step.
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
};

// A group, a text item or a shape of the canvas: no QObject of its own.
class NodeAccessible final : public QAccessibleInterface, public ReadOnlyText {
 public:
  // Both are kept as references, so this object must be gone before either of them is.
  // ReadingOrder sees to that wherever it drops a node.
  NodeAccessible(ReadingOrder& reading, ReadingOrder::Node& node)
      : _reading(reading), _node(node) {}

  bool isValid() const override { return true; }
  // With no object to look it up by, Qt can find this interface just through the id that
  // interface_of registers.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return _reading.view().window()->windowHandle(); }
  QAccessibleInterface* childAt(int x, int y) const override {
    // Children are tried in reading order, so where two overlap the earlier one answers. A node
    // that is no group has a count of 0 and finds nothing.
    for (int i = 0; i < childCount(); ++i) {
      QAccessibleInterface* child = _reading.child_interface(group(), i);
      if (child && child->rect().contains(x, y)) {
        return child;
      }
    }
    return nullptr;
  }
  QAccessibleInterface* parent() const override { return _reading.parent_interface(_node); }
  QAccessibleInterface* child(int index) const override {
    return _reading.child_interface(group(), index);
  }
  int childCount() const override {
    // ReadingOrder takes a null group to mean the top level, so a leaf is caught here and answers
    // 0.
    return group() ? static_cast<int>(_reading.children(group()).size()) : 0;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return group() ? _reading.index_of(group(), child) : -1;
  }
  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        // Asked afresh each time, so a text item that was not renamed reads as the canvas shows it
        // now.
        return _reading.name_of(_node);
      case QAccessible::Description:
        return _node.description;
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return _reading.screen_rect(_node); }
  QAccessible::Role role() const override {
    // The kind is settled first; what is left is a canvas item, told apart by whether it is text.
    // Widgets do not come this way, as interface_of gives them their own interface.
    if (_node.kind == ReadingOrder::Node::Kind::group) {
      return QAccessible::Grouping;
    }
    if (_node.kind == ReadingOrder::Node::Kind::news) {
      return QAccessible::Notification;
    }
    if (_node.kind == ReadingOrder::Node::Kind::news_bar) {
      return QAccessible::StatusBar;
    }
    return _node.is_text ? QAccessible::StaticText : QAccessible::Graphic;
  }
  QAccessible::State state() const override {
    QAccessible::State state;
    // Visibility is taken from the view for the node as a whole, so news without a rectangle still
    // counts as showing while the view does.
    const bool shown = _reading.view().isVisible();
    state.invisible = !shown;
    state.offscreen = !shown;
    state.readOnly = _node.is_text;
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && _node.is_text) {
      // The cast matters: the text interface is a second base at its own address, and the caller
      // turns the void pointer straight back into that type. A plain `this` would point at the
      // wrong base.
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return nullptr;
  }
  QString plain_text() const override { return _reading.name_of(_node); }

 private:
  const ReadingOrder::Node* group() const {
    return _node.kind == ReadingOrder::Node::Kind::group ? &_node : nullptr;
  }

  ReadingOrder& _reading;
  ReadingOrder::Node& _node;
};

// Null means the widget is not on a canvas: it has no proxy, its proxy is in no scene, or no
// CanvasView shows that scene. With several views, the first CanvasView found is used.
CanvasView* view_showing(const QWidget& widget) {
  const QGraphicsProxyWidget* proxy = widget.graphicsProxyWidget();
  if (!proxy || !proxy->scene()) {
    return nullptr;
  }
  for (QGraphicsView* view : proxy->scene()->views()) {
    if (auto* canvas_view = dynamic_cast<CanvasView*>(view)) {
      return canvas_view;
    }
  }
  return nullptr;
}

// A button or entry placed on the canvas. It lives in its own proxy window, so
// left to itself it would stand outside the game's window with no place of
// its own; it answers the view (or its group) as its parent instead, and is
// showing and focusable only while placed on the canvas.
class PlacedWidgetAccessible final : public QAccessibleWidget, public ReadOnlyText {
 public:
  PlacedWidgetAccessible(QWidget* widget, QAccessible::Role role)
      : QAccessibleWidget(widget, role) {}

  QAccessibleInterface* parent() const override {
    ReadingOrder* reading = reading_order();
    ReadingOrder::Node* node = reading ? reading->node_of(*widget()) : nullptr;
    // A widget that is off the canvas or was never given to add_widget keeps the parent Qt would
    // give it.
    return node ? reading->parent_interface(*node) : QAccessibleWidget::parent();
  }
  // The control is read as a single leaf, whatever child widgets it may have inside.
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  QRect rect() const override {
    const CanvasView* view = view_showing(*widget());
    // The proxy's place in the scene is used because the widget's own position is relative to its
    // hidden window, not to the game's.
    return view ? on_screen(*view, widget()->graphicsProxyWidget()->sceneBoundingRect()) : QRect();
  }
  QString text(QAccessible::Text kind) const override {
    // An accessible name set on the widget wins; without one, a button goes by its label.
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
      if (const auto* button = qobject_cast<const QAbstractButton*>(widget())) {
        return button->text();
      }
    }
    if (kind == QAccessible::Value) {
      if (const auto* edit = qobject_cast<const QLineEdit*>(widget())) {
        return edit->text();
      }
    }
    return QAccessibleWidget::text(kind);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    const QGraphicsProxyWidget* proxy = widget()->graphicsProxyWidget();
    const CanvasView* view = view_showing(*widget());
    // All of these must hold. The later tests of `view` rely on this one: they come after `shown`
    // in their conditions, so a null view is not followed.
    const bool shown = proxy && proxy->isVisible() && view && view->isVisible();
    state.invisible = !shown;
    state.offscreen = !shown;
    state.focusable = shown && (widget()->focusPolicy() & Qt::TabFocus) != 0;
    // Keys go to the scene's focus item, whatever the embedded widget thinks.
    state.focused =
        shown && view->hasFocus() && view->scene() && view->scene()->focusItem() == proxy;
    if (is_entry()) {
      state.editable = true;
    }
    return state;
  }
  // The list changes with the state: a button off the canvas still names its press action but not
  // focus, and doAction then refuses both.
  QStringList actionNames() const override {
    QStringList names;
    if (!is_entry()) {
      names << pressAction();
    }
    if (state().focusable) {
      names << setFocusAction();
    }
    return names;
  }
  void doAction(const QString& action) override {
    if (!state().focusable) {
      return;  // off the canvas: out of reach
    }
    if (action == pressAction() && !is_entry()) {
      // The factory makes this class for canvas buttons and entries, so what is not an entry is
      // taken to be a button. Another kind of widget would need its own branch here.
      static_cast<QAbstractButton*>(widget())->click();
    } else if (action == setFocusAction()) {
      widget()->setFocus(Qt::OtherFocusReason);
    }
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && is_entry()) {
      // Buttons must not get this interface, since the text methods below cast the widget to
      // QLineEdit without a check.
      return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
  }
  // Unlike a canvas text, an entry is given exactly as typed, so the cursor position below fits
  // the same string.
  QString plain_text() const override { return static_cast<QLineEdit*>(widget())->text(); }
  int cursorPosition() const override {
    return static_cast<QLineEdit*>(widget())->cursorPosition();
  }
  void setCursorPosition(int position) override {
    static_cast<QLineEdit*>(widget())->setCursorPosition(position);
  }

 private:
  bool is_entry() const { return qobject_cast<const QLineEdit*>(widget()) != nullptr; }
  ReadingOrder* reading_order() const {
    // Looked up on each call rather than stored, because the widget can be put on a canvas or
    // taken off it during its life.
    CanvasView* view = view_showing(*widget());
    return view ? &view->reading() : nullptr;
  }
};

class ViewAccessible final : public QAccessibleWidget {
 public:
  explicit ViewAccessible(CanvasView* view)
      : QAccessibleWidget(view, QAccessible::Canvas), _view(view) {}

  int childCount() const override {
    // A null group stands for the top level: the groups themselves and the nodes whose place has
    // no group.
    return static_cast<int>(_view->reading().children(nullptr).size());
  }
  QAccessibleInterface* child(int index) const override {
    return _view->reading().child_interface(nullptr, index);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    return _view->reading().index_of(nullptr, child);
  }
  QAccessibleInterface* focusChild() const override {
    const QGraphicsScene* scene = _view->scene();
    // Keyboard focus on the canvas belongs to a scene item, so the focused control is found
    // through its proxy. It counts just while the view itself has the keyboard; otherwise the
    // scene may still remember an item that keys no longer reach.
    const auto* proxy = scene ? dynamic_cast<QGraphicsProxyWidget*>(scene->focusItem()) : nullptr;
    if (!proxy || !proxy->widget() || !_view->hasFocus()) {
      return nullptr;
    }
    return QAccessible::queryAccessibleInterface(proxy->widget());
  }
  // While a control on the canvas has the keyboard, that control is what a
  // reader names as focused, not the canvas around it.
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (focusChild()) {
      state.focused = false;
    }
    return state;
  }

 private:
  CanvasView* _view;
};

// The application's windows as a reader lists them, less the hidden windows
// that Qt makes for the widgets placed on a canvas: those are read as the
// canvas's own children.
class ApplicationAccessible final : public QAccessibleApplication {
 public:
  int childCount() const override { return static_cast<int>(windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QAccessibleInterface*> list = windows();
    // Indexes count the filtered list. If Qt lists the main window, a placed button's window and a
    // dialog, the dialog is child 1 here, not 2.
    return index >= 0 && static_cast<std::size_t>(index) < list.size()
               ? list[static_cast<std::size_t>(index)]
               : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<QAccessibleInterface*> list = windows();
    const auto found = std::find(list.begin(), list.end(), child);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
  }

 private:
  // Built again on each call, as windows open and close. The count, child and index methods share
  // it, so that they agree with one another.
  std::vector<QAccessibleInterface*> windows() const {
    std::vector<QAccessibleInterface*> list;
    for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
      QAccessibleInterface* window = QAccessibleApplication::child(i);
      const auto* widget = window ? qobject_cast<const QWidget*>(window->object()) : nullptr;
      // Windows that do not belong to a widget cannot be a placed control's and stay in the list.
      if (!widget || !widget->graphicsProxyWidget()) {
        list.push_back(window);
      }
    }
    return list;
  }
};

}  // namespace

// `text_of` is called whenever an unrenamed text's name is wanted, so it must stay usable as long
// as this object does.
ReadingOrder::ReadingOrder(QGraphicsView& view, std::function<std::string(ItemId)> text_of)
    : _view(view), _text_of(std::move(text_of)) {
  // The bar is a member and not one of _nodes, so it never shows up among the view's children.
  _news_bar.kind = Node::Kind::news_bar;
  // Focus needs no help from here: the widget inside the proxy announces it
  // as it takes the keyboard, and a second announcement of the same widget
  // makes a reader drop the first as a repeat.
}

// Interfaces refer to their nodes and to this object, and the accessibility cache would keep them
// past both, so they are deleted before the members go. Widget nodes keep an id of 0, and their
// interfaces are left to Qt.
ReadingOrder::~ReadingOrder() {
  for (const auto& node : _news) {
    if (node->interface_id != 0) {
      QAccessible::deleteAccessibleInterface(node->interface_id);
    }
  }
  if (_news_bar.interface_id != 0) {
    QAccessible::deleteAccessibleInterface(_news_bar.interface_id);
  }
  for (const auto& node : _nodes) {
    if (node->interface_id != 0) {
      QAccessible::deleteAccessibleInterface(node->interface_id);
    }
  }
}

void ReadingOrder::name_place(int place, const std::string& name) {
  // Naming a place again changes the group's name and keeps its node, so its interface and its
  // children stay as they were.
  if (Node* group = group_of(place)) {
    group->name = to_qstring(name);
    return;
  }
  auto group = std::make_unique<Node>();
  group->kind = Node::Kind::group;
  group->place = place;
  group->name = to_qstring(name);
  _groups[place] = group.get();
  _nodes.push_back(std::move(group));
  // Nodes already added at this place stood on the top level until now; the next sort moves them
  // into the group. Places may therefore be named before or after they are filled.
  _sorted = false;
}

void ReadingOrder::add_item(ItemId id, QGraphicsItem* item, bool is_text, int place,
                            const std::string& name) {
  // The first call for an id wins; a second one changes neither place nor name.
  if (_by_item.count(id) != 0) {
    return;
  }
  auto node = std::make_unique<Node>();
  node->place = place;
  node->id = id;
  node->item = item;
  node->is_text = is_text;
  node->name = to_qstring(name);
  _by_item[id] = node.get();
  _nodes.push_back(std::move(node));
  // Cleared before the event below, because a listener may ask for the new node's index or parent
  // while it is being told, and the old lists do not hold it.
  _sorted = false;
  // Added during play, such as a new player's token: a reader that has read
  // the tree already learns of it.
  if (QAccessible::isActive()) {
    QAccessibleEvent created(interface_of(*_nodes.back()), QAccessible::ObjectCreated);
    QAccessible::updateAccessibility(&created);
  }
}

void ReadingOrder::add_widget(QWidget& widget, int place) {
  // A widget has one place: adding it again is ignored, even with a different place.
  if (node_of(widget)) {
    return;
  }
  auto node = std::make_unique<Node>();
  node->kind = Node::Kind::widget;
  node->place = place;
  node->widget = &widget;
  _by_widget[&widget] = node.get();
  _nodes.push_back(std::move(node));
  _sorted = false;
}

void ReadingOrder::describe(ItemId id, const std::string& description) {
  const auto found = _by_item.find(id);
  if (found == _by_item.end()) {
    return;
  }
  Node& node = *found->second;
  const QString now = to_qstring(description);
  if (node.description == now) {
    return;
  }
  // Stored even with no reader active, so that one started later finds the current description.
  // The event goes out just when the words differ, which keeps repeated calls silent.
  node.description = now;
  if (QAccessible::isActive()) {
    QAccessibleEvent changed(interface_of(node), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
  }
}

void ReadingOrder::rename(ItemId id, const std::string& name) {
  const auto found = _by_item.find(id);
  if (found == _by_item.end()) {
    return;
  }
  Node& node = *found->second;
  const QString now = to_qstring(name);
  // A text that was never renamed goes on even if the name matches, since until now it was read
  // from the canvas and has to be switched over. For a shape `renamed` stays false, equal to
  // is_text, so the name alone decides.
  if (node.renamed == node.is_text && node.name == now) {
    return;
  }
  // Must come before the two lines below: once `renamed` is set, name_of gives the new name and
  // the old text is out of reach.
  const QString before = name_of(node);
  node.name = now;
  node.renamed = node.is_text;
  if (!QAccessible::isActive()) {
    return;
  }
  QAccessibleInterface* changed = interface_of(node);
  // A text is exposed both as a name and through the text interface, so a reader following either
  // one needs its own event.
  if (node.is_text) {
    QAccessibleTextUpdateEvent text(changed, 0, before, now);
    QAccessible::updateAccessibility(&text);
  }
  QAccessibleEvent event(changed, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&event);
}

void ReadingOrder::text_changed(ItemId id, const std::string& before, const std::string& after) {
  if (!QAccessible::isActive()) {
    return;  // nobody listening: not even the interface is made
  }
  const auto found = _by_item.find(id);
  // A renamed text is no longer read from the canvas, so what the canvas now shows there is no
  // news to a reader.
  if (found == _by_item.end() || !found->second->is_text || found->second->renamed) {
    return;
  }
  QAccessibleInterface* changed = interface_of(*found->second);
  // Both texts take the spoken form, the one name_of gives, so lengths match what a reader holds:
  // "A\nB" has 3 characters but is read as "A, B", with 4.
  QAccessibleTextUpdateEvent text(changed, 0, spoken(to_qstring(before)),
                                  spoken(to_qstring(after)));
  QAccessible::updateAccessibility(&text);
  QAccessibleEvent name(changed, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&name);
}

void ReadingOrder::forget(ItemId id) {
  const auto found = _by_item.find(id);
  if (found == _by_item.end()) {
    return;
  }
  Node* node = found->second;
  _by_item.erase(found);
  // An id of 0 means no interface was ever made, so no reader can hold this node and there is
  // nothing to tell. The event comes first, while the interface and the node behind it still exist
  // to be asked.
  if (node->interface_id != 0 && QAccessible::isActive()) {
    QAccessibleEvent destroyed(interface_of(*node), QAccessible::ObjectDestroyed);
    QAccessible::updateAccessibility(&destroyed);
  }
  if (node->interface_id != 0) {
    QAccessible::deleteAccessibleInterface(node->interface_id);
  }
  // This frees the node, so it has to follow the deletion of its interface.
  std::erase_if(_nodes, [node](const auto& held) { return held.get() == node; });
  // _top and _grouped still hold the freed pointer; this makes the next sort rebuild them before
  // children() hands them out.
  _sorted = false;
}

void ReadingOrder::announce(const std::string& sentence) {
  // With no reader active the sentence is dropped, not kept for later.
  if (!QAccessible::isActive()) {
    return;
  }
  // Enough that a reader busy with the last few still finds them.
  constexpr std::size_t kKept = 16;
  // Makes room before adding: with 16 held, the oldest goes and the new one makes 16 again. Its
  // interface is deleted before the node it refers to.
  while (_news.size() >= kKept) {
    if (_news.front()->interface_id != 0) {
      QAccessible::deleteAccessibleInterface(_news.front()->interface_id);
    }
    _news.pop_front();
  }
  // Each sentence gets a fresh node and interface, so the same words said twice reach the reader
  // as two separate objects.
  auto node = std::make_unique<Node>();
  node->kind = Node::Kind::news;
  node->name = to_qstring(sentence);
  _news.push_back(std::move(node));
  QAccessibleEvent shown(interface_of(*_news.back()), QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&shown);
}

ReadingOrder::Node* ReadingOrder::group_of(int place) const {
  const auto found = _groups.find(place);
  return found == _groups.end() ? nullptr : found->second;
}

// Rebuilds the child lists if something was added or removed since the last call. It is const
// because children() is; the lists are a cache of _nodes.
void ReadingOrder::sort() const {
  if (_sorted) {
    return;
  }
  std::vector<Node*> ordered;
  for (const auto& node : _nodes) {
    ordered.push_back(node.get());
  }
  // Stable, so nodes of one place keep the order they were added in: A at place 3, B at 1 and C at
  // 3 come out as B, A, C.
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Node* a, const Node* b) { return a->place < b->place; });
  _top.clear();
  _grouped.clear();
  for (Node* node : ordered) {
    // A group always stands on the top level, at the position its place gives it. With a group
    // named for place 3, the top holds B and the group, and the group holds A and C.
    if (node->kind != Node::Kind::group && group_of(node->place)) {
      _grouped[node->place].push_back(node);
    } else {
      _top.push_back(node);
    }
  }
  _sorted = true;
}

// The reference points into the cache, so it must not be kept across a call that adds or removes a
// node.
const std::vector<ReadingOrder::Node*>& ReadingOrder::children(const Node* group) const {
  sort();
  if (!group) {
    return _top;
  }
  // Static, so that the reference returned for a group without children stays valid.
  static const std::vector<Node*> kNone;
  const auto found = _grouped.find(group->place);
  return found == _grouped.end() ? kNone : found->second;
}

QAccessibleInterface* ReadingOrder::interface_of(Node& node) {
  if (node.kind == Node::Kind::widget) {
    return node.widget ? QAccessible::queryAccessibleInterface(node.widget.data()) : nullptr;
  }
  // Zero means not made yet. Each node gets one interface for its life, which lets index_of
  // compare pointers.
  if (node.interface_id == 0) {
    // The accessibility cache owns it from here; it is deleted with the node.
    node.interface_id = QAccessible::registerAccessibleInterface(new NodeAccessible(*this, node));
  }
  return QAccessible::accessibleInterface(node.interface_id);
}

QAccessibleInterface* ReadingOrder::child_interface(const Node* group, int index) {
  const std::vector<Node*>& list = children(group);
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
    return nullptr;
  }
  return interface_of(*list[static_cast<std::size_t>(index)]);
}

int ReadingOrder::index_of(const Node* group, const QAccessibleInterface* child) {
  const std::vector<Node*>& list = children(group);
  for (std::size_t i = 0; i < list.size(); ++i) {
    // Interfaces are made along the way for the siblings before the match, since there is no way
    // back from an interface to its node here.
    if (interface_of(*list[i]) == child) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Follows the same rule as sort(), so that parent and child lists agree: a node with a group at
// its place answers that group, the others the view. News answers its bar, and the bar answers the
// view.
QAccessibleInterface* ReadingOrder::parent_interface(const Node& node) {
  if (node.kind == Node::Kind::news) {
    return interface_of(_news_bar);
  }
  if (node.kind == Node::Kind::item || node.kind == Node::Kind::widget) {
    if (Node* group = group_of(node.place)) {
      return interface_of(*group);
    }
  }
  return QAccessible::queryAccessibleInterface(&_view);
}

ReadingOrder::Node* ReadingOrder::node_of(const QWidget& widget) const {
  const auto found = _by_widget.find(&widget);
  return found == _by_widget.end() ? nullptr : found->second;
}

QString ReadingOrder::name_of(const Node& node) const {
  // The name given to add_item is not read for a text item: the canvas text is used until rename()
  // puts another name in its place.
  if (node.kind == Node::Kind::item && node.is_text && !node.renamed) {
    return spoken(to_qstring(_text_of(node.id)));
  }
  return node.name;
}

QRect ReadingOrder::screen_rect(const Node& node) const {
  switch (node.kind) {
    case Node::Kind::item:
      return on_screen(_view, node.item->sceneBoundingRect());
    case Node::Kind::widget:
      // The widget or its proxy may be gone while the node remains; the answer is then an empty
      // rectangle.
      return node.widget && node.widget->graphicsProxyWidget()
                 ? on_screen(_view, node.widget->graphicsProxyWidget()->sceneBoundingRect())
                 : QRect();
    case Node::Kind::news:
    case Node::Kind::news_bar:
      return {};
    case Node::Kind::group:
      break;
  }
  // A group has no item of its own, so it covers the union of its children. Uniting with an empty
  // rectangle changes nothing, and a group without children stays empty. Groups are never inside
  // groups, so this goes one level deep.
  QRect united;
  for (const Node* child : children(&node)) {
    united |= screen_rect(*child);
  }
  return united;
}

// Makes a new interface for Qt to own, or returns null for objects that are not the game's, which
// leaves them to Qt's other factories.
QAccessibleInterface* canvas_accessible_factory(const QString&, QObject* object) {
  // The application is matched by identity, so that its list of windows can be filtered; a null
  // object must not match when no application exists.
  if (object && object == QCoreApplication::instance()) {
    return new ApplicationAccessible;
  }
  if (auto* view = dynamic_cast<CanvasView*>(object)) {
    return new ViewAccessible(view);
  }
  if (auto* button = dynamic_cast<CanvasButton*>(object)) {
    return new PlacedWidgetAccessible(button, QAccessible::Button);
  }
  if (auto* entry = dynamic_cast<CanvasEntry*>(object)) {
    return new PlacedWidgetAccessible(entry, QAccessible::EditableText);
  }
  return nullptr;
}

}  // namespace tollmark::toolkit
