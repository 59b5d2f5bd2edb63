#pragma once

// Private to the toolkit layer and its test access: the Qt objects behind a
// Canvas.

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/toolkit/Canvas.hpp"
#include "window/toolkit/ReadingOrder.hpp"

namespace tollmark {

namespace toolkit {

class PolygonImages;

// Shows the whole scene scaled uniformly to fit, so that the canvas follows
// the window whatever its size, at exactly 1:1 when the viewport matches.
// It also carries what a screen reader finds on the canvas.
class CanvasView : public QGraphicsView {
 public:
  CanvasView(QGraphicsScene* scene, QWidget* parent, std::function<std::string(ItemId)> text_of);
  QSize sizeHint() const override;
  void fit();
  ReadingOrder& reading() { return _reading; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  ReadingOrder _reading;
};

// Takes the keyboard only by Tab, never from a click, shows when it has it,
// and is pressed by Space or Enter then.
class CanvasButton final : public QPushButton {
 public:
  CanvasButton();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
};

class CanvasEntry final : public QLineEdit {};

// A widget on the canvas. Placing it at or beyond the right edge hides it and
// takes it out of the focus chain, so neither mouse nor keyboard reach it.
class PlacedWidget {
 public:
  PlacedWidget(QGraphicsProxyWidget* proxy, double canvas_width);
  void place(double x, double y);
  Point position() const { return _position; }
  QGraphicsProxyWidget& proxy() const { return *_proxy; }

 private:
  QGraphicsProxyWidget* _proxy;
  double _canvas_width;
  Qt::FocusPolicy _focus_policy;
  Point _position;
  // Whether it had the keyboard when it was last put off the canvas, so that
  // the keyboard comes back with it.
  bool _had_focus = false;
};

class ButtonImpl final : public PushButton {
 public:
  ButtonImpl(QGraphicsProxyWidget* proxy, QPushButton* button, double canvas_width);
  void set_label(const std::string& label) override;
  std::string label() const override;
  void place(double x, double y) override { _placed.place(x, y); }
  Point position() const override { return _placed.position(); }

  QPushButton& button() const { return *_button; }
  QGraphicsProxyWidget& proxy() const { return _placed.proxy(); }

 private:
  QPushButton* _button;
  PlacedWidget _placed;
};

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

}  // namespace toolkit

struct Canvas::Impl {
  enum class Kind { rectangle, oval, polygon, text };

  struct Record {
    Kind kind;
    QGraphicsItem* item;       // owned by the scene
    std::vector<double> base;  // coordinates at creation; the item's scenePos() is the moves since
    std::string fill;
    std::string outline;
    double width = 0;
    std::string text;
    std::optional<double> font_size;
  };

  Impl(TopLevel& top, double width, double height);

  TopLevel& top;
  double width;
  double height;
  // Declared before the scene, so it outlives the items that paint from it.
  std::unique_ptr<toolkit::PolygonImages> polygon_images;
  std::unique_ptr<QGraphicsScene> scene;
  QPointer<toolkit::CanvasView> view;  // a child of the window once made
  std::map<ItemId, Record> records;
  ItemId next_id = 1;
  // A group's children are placed relative to it, so one move of the group
  // moves them all.
  struct Group {
    QGraphicsItem* item;  // owned by the scene
    bool placed = false;  // stacked where its first child was created
  };
  std::vector<Group> groups;
  std::vector<std::unique_ptr<toolkit::ButtonImpl>> buttons;
  std::vector<std::unique_ptr<toolkit::EntryImpl>> entries;
  // Read by measuring tools, to compare costs per redraw.
  long long forced_redraws = 0;

  const Record* find(ItemId id) const;
  Record* find(ItemId id);
  ItemId add(Kind kind, QGraphicsItem* item, std::vector<double> base, const ShapeStyle& style);
  // Puts a just-added item into a group, where it keeps its place on the canvas.
  void adopt(GroupId group, ItemId id);
};

}  // namespace tollmark
