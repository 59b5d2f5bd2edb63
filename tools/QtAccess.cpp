// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "tools/QtAccess.hpp"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QWindow>

#include <algorithm>

#include "window/toolkit/CanvasImpl.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/items/TextItem.hpp"

namespace tollmark {

// Reaches through a canvas to the Qt objects and counters behind it, with CanvasQtAccess as the
// one place that touches the canvas's _impl pointer. Lookups go from there to the scene, the view
// or the lists of buttons and entries, and hand back the live objects, not copies. The functions
// for single buttons and entries instead cast the toolkit interface to its implementation. The
// rest build on these to compare announcements, render the scene or bring the window up.
struct CanvasQtAccess {
  static Canvas::Impl& impl(Canvas& canvas) { return *canvas._impl; }
};

QGraphicsView& qt_view(Canvas& canvas) {
  return *CanvasQtAccess::impl(canvas).view;
}

QGraphicsScene& qt_scene(Canvas& canvas) {
  return *CanvasQtAccess::impl(canvas).scene;
}

QGraphicsItem* qt_item(Canvas& canvas, ItemId id) {
  const auto* record = CanvasQtAccess::impl(canvas).find(id);
  return record ? record->item : nullptr;
}

bool on_canvas(const QWidget& widget) {
  const auto* placed = dynamic_cast<const toolkit::PlacedOnCanvas*>(&widget);
  // Given nullptr, isVisibleTo answers as isVisible does, so a widget placed in a window not yet
  // shown does not count.
  return placed && placed->on_canvas() && widget.isVisibleTo(nullptr);
}

namespace {
// Needs a running QGuiApplication, since the platform integration belongs to it.
QPlatformAccessibility& platform_accessibility() {
  QPlatformAccessibility* accessibility =
      QGuiApplicationPrivate::platformIntegration()->accessibility();
  Q_ASSERT(accessibility);
  return *accessibility;
}
}  // namespace

ReaderListening::ReaderListening() {
  platform_accessibility().setActive(true);
}
// The switch is a single one for the whole process and is not counted, so lifetimes must not
// overlap: the first to end turns it off for the other too.
ReaderListening::~ReaderListening() {
  platform_accessibility().setActive(false);
}

std::vector<std::string> told(Canvas& canvas) {
  return CanvasQtAccess::impl(canvas).view->notices().told();
}

std::vector<std::string> NewlyTold::since_last(Canvas& canvas) {
  const std::vector<std::string> all = told(canvas);
  std::size_t known = 0;
  // Looks for the longest end of the old list that starts the new one. With a, b, c before and b,
  // c, d now, three fail, two match (b, c), and only d is returned. Going from long to short
  // matters for repeats: a, a followed by a, a, a gives one new a, not two. Without a match, as on
  // the first call, everything is new.
  for (std::size_t keep = std::min(_last.size(), all.size()); keep > 0; --keep) {
    if (std::equal(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(keep),
                   _last.end() - static_cast<std::ptrdiff_t>(keep))) {
      known = keep;
      break;
    }
  }
  _last = all;
  return {all.begin() + static_cast<std::ptrdiff_t>(known), all.end()};
}

long long forced_redraws(Canvas& canvas) {
  return CanvasQtAccess::impl(canvas).forced_redraws;
}

bool drawn_shortened(Canvas& canvas, ItemId id) {
  const auto* text = dynamic_cast<const toolkit::TextItem*>(qt_item(canvas, id));
  return text != nullptr && text->shortened();
}

QAbstractButton& qt_button(PushButton& button) {
  // A cast to a reference throws std::bad_cast if the button is of another implementation, so
  // there is no null to check for.
  return dynamic_cast<toolkit::ButtonImpl&>(button).button();
}

QGraphicsProxyWidget& qt_proxy(PushButton& button) {
  return dynamic_cast<toolkit::ButtonImpl&>(button).proxy();
}

QLineEdit& qt_entry(Entry& entry) {
  return dynamic_cast<toolkit::EntryImpl&>(entry).edit();
}

QGraphicsProxyWidget& qt_proxy(Entry& entry) {
  return dynamic_cast<toolkit::EntryImpl&>(entry).proxy();
}

QWidget& qt_widget(TopLevel& top) {
  return top.widget();
}

QAbstractButton* find_button(Canvas& canvas, const std::string& label) {
  for (const auto& button : CanvasQtAccess::impl(canvas).buttons) {
    if (button->label() == label) {
      return &button->button();
    }
  }
  return nullptr;
}

std::vector<QLineEdit*> entries_top_down(Canvas& canvas) {
  std::vector<QLineEdit*> entries;
  for (const auto& entry : CanvasQtAccess::impl(canvas).entries) {
    entries.push_back(&entry->edit());
  }
  // Only entries embedded in the scene have a proxy to ask for a position. The stable sort keeps
  // entries at the same height in the canvas's own order.
  std::stable_sort(entries.begin(), entries.end(), [](QLineEdit* a, QLineEdit* b) {
    return a->graphicsProxyWidget()->pos().y() < b->graphicsProxyWidget()->pos().y();
  });
  return entries;
}

QPoint viewport_point(Canvas& canvas, Point point) {
  return qt_view(canvas).mapFromScene(QPointF(point.x, point.y));
}

QImage grab_scene(Canvas& canvas) {
  const QSize size(qRound(canvas.width()), qRound(canvas.height()));
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // Source and target have the same size but for rounding, so the view's own scale plays no part.
  qt_scene(canvas).render(&painter, QRectF(QPointF(0, 0), size),
                          QRectF(0, 0, canvas.width(), canvas.height()));
  return image;
}

void show_unscaled(Canvas& canvas) {
  auto& impl = CanvasQtAccess::impl(canvas);
  canvas.pack();
  QWidget& window = impl.top.widget();
  window.resize(qRound(canvas.width()), qRound(canvas.height()));
  window.show();
  QElapsedTimer timer;
  timer.start();
  // The native window may not exist at first, hence the null check before isExposed. After 5
  // seconds the wait ends without an error, exposed or not.
  while (!(window.windowHandle() && window.windowHandle()->isExposed()) && timer.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
  QCoreApplication::processEvents();
}

}  // namespace tollmark
