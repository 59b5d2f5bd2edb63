#pragma once

// Private to the toolkit layer's accessibility bridge.

#include <QAccessibleObject>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tollmark::toolkit {

// The application's windows as a reader lists them, less the hidden windows
// that Qt makes for the widgets placed on a canvas: those are read as the
// canvas's own children.
class ApplicationAccessible final : public QAccessibleApplication {
 public:
  int childCount() const override { return static_cast<int>(windows().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<QAccessibleInterface*> list = windows();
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
  std::vector<QAccessibleInterface*> windows() const {
    std::vector<QAccessibleInterface*> list;
    for (int i = 0; i < QAccessibleApplication::childCount(); ++i) {
      QAccessibleInterface* window = QAccessibleApplication::child(i);
      const auto* widget = window ? qobject_cast<const QWidget*>(window->object()) : nullptr;
      if (!widget || !widget->graphicsProxyWidget()) {
        list.push_back(window);
      }
    }
    return list;
  }
};

}  // namespace tollmark::toolkit
