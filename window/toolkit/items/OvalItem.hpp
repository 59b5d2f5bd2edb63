// SPDX-FileCopyrightText: 2026 Tollmark developers
//
// SPDX-License-Identifier: MIT

#pragma once

// Private to the toolkit layer: the canvas's oval item.

#include <QColor>
#include <QFont>
#include <QGraphicsEllipseItem>
#include <QString>

#include "window/toolkit/items/Casing.hpp"

namespace tollmark::toolkit {

// Paints like QGraphicsEllipseItem, over its band when cased, and with a
// short label in its middle when it has one.
class OvalItem final : public QGraphicsEllipseItem {
 public:
  explicit OvalItem(const QRectF& rect) : QGraphicsEllipseItem(rect) {}

  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
  QRectF boundingRect() const override {
    return _casing.around(QGraphicsEllipseItem::boundingRect());
  }
  void set_cased(bool cased);
  void set_label(const QString& label, const QFont& font);
  bool has_label() const { return !_label.isEmpty(); }
  void set_label_ink(QColor ink);

 private:
  Casing _casing;
  QString _label;
  QFont _font;
  QColor _ink = Qt::black;
};

}  // namespace tollmark::toolkit
