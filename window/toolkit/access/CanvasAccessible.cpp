#include "window/toolkit/access/CanvasAccessible.hpp"

#include <QCoreApplication>

#include "window/toolkit/access/ApplicationAccessible.hpp"
#include "window/toolkit/access/PlacedWidgetAccessible.hpp"
#include "window/toolkit/access/ReadingHost.hpp"
#include "window/toolkit/access/ViewAccessible.hpp"

namespace tollmark::toolkit {

QAccessibleInterface* canvas_accessible_factory(const QString&, QObject* object) {
  if (object && object == QCoreApplication::instance()) {
    return new ApplicationAccessible;
  }
  if (auto* host = dynamic_cast<ReadingHost*>(object)) {
    if (auto* view = qobject_cast<QGraphicsView*>(object)) {
      return new ViewAccessible(view, host->reading());
    }
  }
  if (dynamic_cast<PlacedOnCanvas*>(object)) {
    if (auto* entry = qobject_cast<QLineEdit*>(object)) {
      return new PlacedWidgetAccessible(entry, QAccessible::EditableText);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(object)) {
      return new PlacedWidgetAccessible(button, QAccessible::Button);
    }
  }
  return nullptr;
}

}  // namespace tollmark::toolkit
