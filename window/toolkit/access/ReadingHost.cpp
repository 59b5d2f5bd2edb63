// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#include "window/toolkit/access/ReadingHost.hpp"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace tollmark::toolkit {

// Goes from the widget's proxy to its scene and takes the first of that scene's views that is also
// a ReadingHost; without a proxy or a scene there is no host.
ReadingHost* host_showing(const QWidget& widget) {
  const QGraphicsProxyWidget* proxy = widget.graphicsProxyWidget();
  if (!proxy || !proxy->scene()) {
    return nullptr;
  }
  for (QGraphicsView* view : proxy->scene()->views()) {
    if (auto* host = dynamic_cast<ReadingHost*>(view)) {
      return host;
    }
  }
  return nullptr;
}

}  // namespace tollmark::toolkit
