// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

// The program's start up to its first frame, to be counted in instructions
// (valgrind --tool=callgrind), beside the least a window of the same parts
// costs: a plain Qt window with the same items, texts, fonts, buttons and
// entries at the same places, and no game behind them.
//
//   first_frame game         the game's window, built as the program builds it
//   first_frame dump FILE    writes the parts of the game's window to FILE
//   first_frame parts FILE   a plain Qt window of the parts in FILE
//
// Each shows its window at 1:1 and leaves once the canvas's first frame has
// been painted. scripts/bench compares the first and the last.

#include <QApplication>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QGraphicsPolygonItem>
#include <QGraphicsProxyWidget>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSimpleTextItem>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPen>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/OffscreenGame.hpp"
#include "tools/QtAccess.hpp"
#include "window/GuiHub.hpp"
#include "window/GuiWindow.hpp"

namespace tollmark {
namespace {

// Leaves the event loop once `widget` has been painted for the first time.
class QuitAfterFirstPaint final : public QObject {
 public:
  explicit QuitAfterFirstPaint(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
    return false;
  }
};

QPen pen_of(const std::string& colour, double width) {
  return colour.empty() ? QPen(Qt::NoPen) : QPen(QColor(QString::fromStdString(colour)), width);
}

QBrush brush_of(const std::string& colour) {
  return colour.empty() ? QBrush(Qt::NoBrush) : QBrush(QColor(QString::fromStdString(colour)));
}

// A text on one line: a line break is written as \n, a backslash as \\.
std::string one_line(const std::string& text) {
  std::string line;
  for (const char c : text) {
    line += c == '\n' ? std::string("\\n") : c == '\\' ? std::string("\\\\") : std::string(1, c);
  }
  return line;
}

std::string lines_of(const std::string& line) {
  std::string text;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) {
      text += line[++i] == 'n' ? '\n' : line[i];
    } else {
      text += line[i];
    }
  }
  return text;
}

// One part a line: its kind, then its numbers, then its colours or text,
// which are quoted (std::quoted) so that any text reads back whole.
void dump(const std::string& path) {
  OffscreenGame built(0, OffscreenGame::Shown::kNo);
  Canvas& canvas = built.canvas();
  std::ofstream out(path);
  for (const ItemId id : canvas.items()) {
    QGraphicsItem* item = qt_item(canvas, id);
    const std::vector<double> coords = canvas.coords(id);
    if (dynamic_cast<QGraphicsRectItem*>(item) || dynamic_cast<QGraphicsEllipseItem*>(item) ||
        dynamic_cast<QGraphicsPolygonItem*>(item)) {
      const char* kind = dynamic_cast<QGraphicsRectItem*>(item)      ? "rect"
                         : dynamic_cast<QGraphicsEllipseItem*>(item) ? "oval"
                                                                     : "poly";
      out << kind << ' ' << coords.size();
      for (const double value : coords) {
        out << ' ' << value;
      }
      out << ' ' << std::quoted(canvas.fill(id)) << ' ' << std::quoted(canvas.outline(id)) << ' '
          << canvas.outline_width(id) << '\n';
    } else {
      out << "text " << coords[0] << ' ' << coords[1] << ' ' << canvas.font_size(id).value_or(0)
          << ' ' << std::quoted(one_line(canvas.text(id))) << '\n';
    }
  }
  for (QGraphicsItem* item : qt_scene(canvas).items(Qt::AscendingOrder)) {
    const auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item);
    if (!proxy) {
      continue;
    }
    const QPointF place = proxy->pos();
    if (const auto* button = qobject_cast<const QPushButton*>(proxy->widget())) {
      out << "button " << place.x() << ' ' << place.y() << ' '
          << std::quoted(button->font().toString().toStdString()) << ' '
          << std::quoted(button->text().toStdString()) << '\n';
    } else if (qobject_cast<const QLineEdit*>(proxy->widget())) {
      out << "entry " << place.x() << ' ' << place.y() << ' ' << proxy->widget()->width() << '\n';
    }
  }
}

void build_parts(const std::string& path, QGraphicsScene& scene) {
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream part(line);
    std::string kind;
    part >> kind;
    if (kind == "rect" || kind == "oval" || kind == "poly") {
      std::size_t count = 0;
      part >> count;
      std::vector<double> coords(count);
      for (double& value : coords) {
        part >> value;
      }
      std::string fill;
      std::string outline;
      double width = 0;
      part >> std::quoted(fill) >> std::quoted(outline) >> width;
      QAbstractGraphicsShapeItem* shape = nullptr;
      if (kind == "poly") {
        QPolygonF points;
        for (std::size_t i = 0; i + 1 < count; i += 2) {
          points << QPointF(coords[i], coords[i + 1]);
        }
        shape = scene.addPolygon(points);
      } else {
        const QRectF rect(QPointF(coords[0], coords[1]), QPointF(coords[2], coords[3]));
        shape = kind == "rect" ? static_cast<QAbstractGraphicsShapeItem*>(scene.addRect(rect))
                               : scene.addEllipse(rect);
      }
      shape->setPen(pen_of(outline, width));
      shape->setBrush(brush_of(fill));
    } else if (kind == "text") {
      double x = 0;
      double y = 0;
      double size = 0;
      std::string text;
      part >> x >> y >> size >> std::quoted(text);
      QFont font;
      if (size > 0) {
        font.setPointSizeF(size);
      }
      auto* item = scene.addSimpleText(QString::fromStdString(lines_of(text)), font);
      const QRectF box = item->boundingRect();
      item->setPos(x - box.width() / 2, y - box.height() / 2);
    } else if (kind == "button") {
      double x = 0;
      double y = 0;
      std::string font;
      std::string label;
      part >> x >> y >> std::quoted(font) >> std::quoted(label);
      auto* button = new QPushButton(QString::fromStdString(label));
      QFont chosen;
      chosen.fromString(QString::fromStdString(font));
      button->setFont(chosen);
      scene.addWidget(button)->setPos(x, y);
    } else if (kind == "entry") {
      double x = 0;
      double y = 0;
      int width = 0;
      part >> x >> y >> width;
      auto* entry = new QLineEdit;
      entry->setFixedWidth(width);
      scene.addWidget(entry)->setPos(x, y);
    }
  }
}

}  // namespace
}  // namespace tollmark

int main(int argc, char** argv) {
  using namespace tollmark;
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode != "game" && !((mode == "dump" || mode == "parts") && argc > 2)) {
    std::fprintf(stderr, "usage: first_frame game | dump FILE | parts FILE\n");
    return 2;
  }
  QApplication application(argc, argv);
  if (mode == "dump") {
    dump(argv[2]);
    return 0;
  }
  const QSize canvas_size(static_cast<int>(GuiHub::kCanvasWidth),
                          static_cast<int>(GuiHub::kCanvasHeight));
  if (mode == "game") {
    OffscreenGame game(make_system_random(), sleeping_pause(), OffscreenGame::Shown::kNo);
    QWidget& window = qt_widget(game.window().top_level());
    const QuitAfterFirstPaint quit(*qt_view(game.canvas()).viewport());
    window.resize(canvas_size);
    window.show();
    return QApplication::exec();
  }
  QWidget window;
  QGraphicsScene scene(0, 0, canvas_size.width(), canvas_size.height());
  build_parts(argv[2], scene);
  auto* layout = new QVBoxLayout(&window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* view = new QGraphicsView(&scene);
  // The same pixels as the game's: its fractional edges are antialiased.
  view->setRenderHint(QPainter::Antialiasing);
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  layout->addWidget(view);
  const QuitAfterFirstPaint quit(*view->viewport());
  window.resize(canvas_size);
  window.show();
  return QApplication::exec();
}
